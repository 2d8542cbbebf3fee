/*
 * Shows three currency counters and opens a shop or an explanation when one is tapped. OnAttach
 * binds the plates and their counts, then OnInstall subscribes to the progress model and binds the
 * clicks. A change of one counter rewrites all three from the model.
 */
#include "game/ui/panels/TopRightPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalContext.h"
#include "game/core/UIMonoInstaller.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/audio/ButtonClick.h"
#include "game/services/LM.h"
#include "game/ui/dialogs/InfoDialogueWindow.h"
#include "game/ui/StateMachine.h"

#include <nlohmann/json.hpp>

TopRightPanel* TopRightPanel::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    return root ? root->AddComponent<TopRightPanel>() : nullptr;
}

void TopRightPanel::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    const std::string plates = "SafeArea/Currencies/";
    // Each plate is itself the button and its count sits below it, so every currency takes two
    // binds.
    bind.Bind(plates + "Gold", &GoldButton);
    bind.Bind(plates + "Gold/Count", &GoldText);
    bind.Bind(plates + "Jewels", &JewelsButton);
    bind.Bind(plates + "Jewels/Count", &JewelsText);
    bind.Bind(plates + "Honor", &HonorButton);
    bind.Bind(plates + "Honor/Count", &HonorText);
}

void TopRightPanel::OnInstall() {
    Subscribe();
    GlobalContext& ctx = *_globalContext;
    // The two shops come with the economy's screens; until then their buttons say so.
    BindClicked(GoldButton, ctx, [&ctx] { ctx.StateMachine->SetState(State::GoldShop); });
    BindClicked(JewelsButton, ctx, [&ctx] { ctx.StateMachine->SetState(State::DonateShop); });
    // The word is looked up at click time, so the explanation comes in the language set at that
    // moment.
    BindClicked(HonorButton, ctx, [&ctx] {
        ctx.UIMonoInstaller->InfoDialogueWindow->SetInfo(ctx.LM->Word(HonorInfoId));
    });
}

void TopRightPanel::Subscribe() {
    GlobalDataModel& model = _globalContext->GlobalDataManager->Model;
    // The loop needs the three events to have one common type. A new counter needs an entry here
    // and also in Refresh and DescribeState.
    for (auto* changed : {&model.OnGoldChanged, &model.OnJewelsChanged, &model.OnHonorChanged})
        _subscriptions.push_back(changed->Subscribe([this] { Refresh(); }));
    // Draws the current values once, as the events report later changes.
    Refresh();
}

void TopRightPanel::Refresh() {
    const GlobalDataModel& model = _globalContext->GlobalDataManager->Model;
    if (GoldText) GoldText->text = std::to_string(model.Gold());
    if (JewelsText) JewelsText->text = std::to_string(model.Jewels());
    if (HonorText) HonorText->text = std::to_string(model.Honor());
}

void TopRightPanel::DescribeState(nlohmann::ordered_json& facts) const {
    // Reports the displayed strings, so 250 gold appears as "250", and a counter without a widget
    // gets no key.
    for (auto [name, text] : {std::pair{"Gold", GoldText}, std::pair{"Jewels", JewelsText}, std::pair{"Honor", HonorText}})
        if (text) facts[name] = text->text;
}
