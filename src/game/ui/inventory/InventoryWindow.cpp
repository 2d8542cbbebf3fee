/*
 * Builds the inventory screen from its template and connects its parts to the inventory model and
 * controller. Create attaches the parts and leaves the screen hidden, OnInstall hands them the
 * context and subscribes, and SetActive opens and closes. A tap on a tab changes the model alone;
 * the picture follows when the controller reports refreshed items, which runs SetInventoryState
 * and then Refresh. A part the template lacks stays null, so uses of the parts are guarded.
 */
#include "game/ui/inventory/InventoryWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalContext.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/services/LM.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/audio/ButtonClick.h"
#include "game/ui/StateMachine.h"
#include "game/ui/dialogs/InfoWindow.h"
#include "game/ui/inventory/BasicListAdapter.h"
#include "game/ui/inventory/ForgeWindow.h"
#include "game/ui/inventory/InventoryItemWindow.h"
#include "game/ui/inventory/InventoryPlayerWindow.h"
#include "game/ui/inventory/InventoryRecycleWindow.h"
#include "game/ui/inventory/InventoryStateSelector.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* kItems = "SafeArea/Items/";
// Index i means the same tab here, in kTabStates, in TabIds and in Tabs, so a change of order has
// to be made in all of them.
constexpr const char* kTabNames[3] = {"Weapons", "Armors", "Spells"};
constexpr InventoryState kTabStates[3] = {InventoryState::Weapons, InventoryState::Armors, InventoryState::Spells};

template <class T>
T* AddOn(engine::GameObject& root, const std::string& path) {
    engine::GameObject* obj = root.Find(path);
    if (!obj) {
        engine::Log::Error(std::string(InventoryWindow::TemplateName) + ": no object '" + path + "'");
        return nullptr;
    }
    return obj->AddComponent<T>();
}

}  // namespace

InventoryWindow* InventoryWindow::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    if (!root) return nullptr;
    InventoryWindow* window = root->AddComponent<InventoryWindow>();
    const std::string items = kItems;
    window->PlayerWindow = AddOn<InventoryPlayerWindow>(*root, "SafeArea/FighterPanel");
    for (size_t i = 0; i < window->Tabs.size(); ++i)
        window->Tabs[i] = AddOn<InventoryStateSelector>(*root, items + "Tabs/" + kTabNames[i]);
    window->Forge = AddOn<ForgeWindow>(*root, items + "Body/ForgeArea/Forge");
    window->ItemWindow = AddOn<InventoryItemWindow>(*root, "ItemWindow");
    window->RecycleWindow = AddOn<InventoryRecycleWindow>(*root, "RecycleWindow");
    window->Information = InfoWindow::Create(*root);
    // Closed until asked for; their own SetActive would act on the model already.
    for (UIView* part : std::initializer_list<UIView*>{window->Forge, window->ItemWindow, window->RecycleWindow})
        if (part) part->Owner().SetActive(false);
    root->SetActive(false);
    return window;
}

void InventoryWindow::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    const std::string items = kItems;
    bind.Bind("SafeArea/Back", &BackButton);
    bind.Bind("SafeArea/Back/Label", &BackLabel);
    bind.Bind(items + "Body/ForgeArea/Intro/ForgeButton", &ForgeButton);
    bind.Bind(items + "Body/ForgeArea/Intro/ForgeButton/Label", &ForgeButtonLabel);
    bind.Bind(items + "Body/ForgeArea/Intro/Info", &ForgeInfoButton);
    bind.BindObject(items + "Body/ForgeArea", &ForgeArea);
    // Intro lies inside ForgeArea beside the Forge object, so it can be hidden while the forge
    // stays visible.
    bind.BindObject(items + "Body/ForgeArea/Intro", &ForgeBackground);
    // Grid is bound twice: its rectangle for the height, its image for the tab's backing.
    bind.Bind(items + "Body/Grid", &GridArea);
    bind.Bind(items + "Body/Grid", &GridBackground);
    bind.Bind(items + "Body/Grid/List", &List);
    engine::ui::BackPresses(Owner(), BackButton);
}

void InventoryWindow::OnInstall() {
    // A second pass would subscribe again and add the click handlers twice.
    if (_installed) return;
    _installed = true;
    InstallParts();
    BindButtons();
    InventoryController& controller = _globalContext->InventoryManager->Controller;
    _subscriptions.push_back(controller.OnItemsRefreshed.Subscribe([this] {
        // Refreshes are dropped while the screen is hidden. SetActive itself calls neither
        // SetInventoryState nor Refresh, so a reopened screen needs a refresh after it is shown to
        // match the model.
        if (!Owner().ActiveSelf()) return;
        SetInventoryState(_globalContext->InventoryManager->Model.CurrentInventoryState());
        Refresh();
    }));
    _subscriptions.push_back(controller.OnInformation.Subscribe([this](int title, int text) {
        if (Information) Information->SetInfo(_globalContext->LM->Word(title), _globalContext->LM->Word(text));
    }));
}

// Links between parts are set before their Install, so they are in place when a part's own setup
// runs. Likewise the list gets its row factory before its adapter.
void InventoryWindow::InstallParts() {
    GlobalContext& ctx = *_globalContext;
    _adapter = std::make_shared<BasicListAdapter>(ctx);
    if (List) {
        List->rowFactory = [](engine::GameObject& content) { return BasicListAdapter::MakeCell(content); };
        List->SetAdapter(_adapter);
    }
    // The fighter panel is a plain Component, not a UIView, so it can't join the loop below.
    if (PlayerWindow) {
        PlayerWindow->Information = Information;
        PlayerWindow->Install(ctx);
    }
    if (ItemWindow) ItemWindow->Recycle = RecycleWindow;
    if (Forge) Forge->Information = Information;
    for (UIView* part : std::initializer_list<UIView*>{ItemWindow, RecycleWindow, Forge, Information})
        if (part) part->Install(ctx);
}

void InventoryWindow::BindButtons() {
    GlobalContext& ctx = *_globalContext;
    InventoryModel& model = ctx.InventoryManager->Model;
    for (size_t i = 0; i < Tabs.size(); ++i) {
        if (!Tabs[i]) continue;
        const InventoryState state = kTabStates[i];
        BindClicked(Tabs[i]->Button, ctx, [&model, state] {
            // In the forge state a tap on a tab does nothing, so the model can't leave the forge
            // this way.
            if (model.CurrentInventoryState() != InventoryState::Forge) model.SetCurrentInventoryState(state);
        });
    }
    // OnBack plays the click itself, after its check for an open forge, so a refused press is
    // silent.
    if (BackButton) BackButton->OnClick.Add([this] { OnBack(); });
    BindClicked(ForgeButton, ctx, [this] { OnForgeButton(); });
    BindClicked(ForgeInfoButton, ctx, [this] {
        const LM& lm = *_globalContext->LM;
        if (Information) Information->SetInfo(lm.Word(InfoTitleId), lm.Word(ForgeInfoId));
    });
}

void InventoryWindow::OnBack() {
    if (Forge && Forge->IsOpen()) return;
    _globalContext->AudioManager->PlayButtonClick();
    StateMachine& states = *_globalContext->StateMachine;
    states.SetState(states.PreviousState == State::CampaignMap ? State::CampaignMap : State::MainMenu);
}

void InventoryWindow::OnForgeButton() {
    if (!Forge) return;
    // The button is a toggle, but while the model is forging an open forge stays open and the
    // press is ignored.
    if (!Forge->IsOpen()) Forge->SetActive(true);
    else if (!_globalContext->InventoryManager->Model.IsForging) Forge->SetActive(false);
}

void InventoryWindow::SetActive(bool isActive) {
    auto* animator = Owner().GetComponent<engine::ui::PanelAnimator>();
    if (!isActive) {
        if (!Owner().ActiveSelf()) return;
        // The forge is closed through its own SetActive, whereas the other windows just have their
        // objects hidden.
        if (Forge && Forge->IsOpen()) Forge->SetActive(false);
        for (UIView* window : std::initializer_list<UIView*>{ItemWindow, RecycleWindow, Information})
            if (window) window->Owner().SetActive(false);
        if (PlayerWindow) PlayerWindow->SetShown(false);
        // Hides at once if there is no animator or Play refuses the clip; otherwise the screen has
        // to stay active for the animation to run.
        if (!animator || !animator->Play("OffInventoryState")) UIView::SetActive(false);
        return;
    }
    const LM& lm = *_globalContext->LM;
    // The last visit may have ended in the forge state, where SetInventoryState hid this.
    if (ForgeBackground) ForgeBackground->SetActive(true);
    if (BackLabel) BackLabel->text = lm.Decorate("< ") + lm.Word(BackId);
    for (size_t i = 0; i < Tabs.size(); ++i)
        if (Tabs[i] && Tabs[i]->Label) Tabs[i]->Label->text = lm.Word(TabIds[i]);
    if (ForgeButtonLabel) ForgeButtonLabel->text = lm.Word(ForgeId);
    UIView::SetActive(true);
    if (PlayerWindow) PlayerWindow->SetShown(true);
    if (animator) animator->Play("StartInventoryState");
}

void InventoryWindow::SetInventoryState(InventoryState state) {
    const bool forgeTab = state == InventoryState::Forge;
    // The forge state has no tab of its own, so it marks the Armors tab.
    for (size_t i = 0; i < Tabs.size(); ++i)
        if (Tabs[i]) Tabs[i]->SetChosen(kTabStates[i] == state || (forgeTab && kTabStates[i] == InventoryState::Armors));
    size_t background = 0;
    if (state == InventoryState::Armors || forgeTab) background = 1;
    if (state == InventoryState::Spells) background = 2;
    if (GridBackground) GridBackground->sprite = GridBackgrounds[background];
    const bool withForge = state == InventoryState::Armors || forgeTab;
    if (ForgeArea) ForgeArea->SetActive(withForge);
    if (ForgeBackground) ForgeBackground->SetActive(!forgeTab);
    // With the forge the grid's top anchor is 1 - 0.24 = 0.76, leaving the upper 24% free; the
    // other tabs must put it back to 1.
    if (GridArea) GridArea->anchorMax.y = withForge ? 1.0f - FORGE_PANEL_SHARE : 1.0f;
}

void InventoryWindow::Refresh() {
    if (List) List->Refresh();
    if (PlayerWindow) PlayerWindow->InitializeItems();
}

void InventoryWindow::DescribeState(nlohmann::ordered_json& facts) const {
    // Before installation there is no model to read, so no facts are written.
    if (!_globalContext) return;
    facts["Tab"] = std::string(EnumName(_globalContext->InventoryManager->Model.CurrentInventoryState()));
    facts["Cells"] = _adapter ? _adapter->Count() : 0;
    facts["ForgeOpen"] = Forge && Forge->IsOpen();
    if (!PlayerWindow) return;
    nlohmann::ordered_json stats = nlohmann::ordered_json::object();
    // These are the strings last drawn, so the dump reports the panel's text and not a fresh
    // reading of the model. StatNames and ShownStats share their index.
    for (size_t i = 0; i < PlayerWindow->ShownStats.size(); ++i)
        stats[InventoryPlayerWindow::StatNames[i]] = PlayerWindow->ShownStats[i];
    facts["FighterStats"] = std::move(stats);
}
