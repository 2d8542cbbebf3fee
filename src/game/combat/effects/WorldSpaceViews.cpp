// The small pooled views of the world-space UI: bars, the sniper icon, the winner label.
#include "engine/scene/ComponentReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/text/TextDrawable.h"
#include "game/combat/effects/Bar.h"
#include "game/combat/effects/EnemyHealthBar.h"
#include "game/combat/effects/PlayerPowerBar.h"
#include "game/combat/effects/StaticTooltipView.h"
#include "game/combat/effects/WinnerLabelView.h"

namespace {

// Bars keep their slider on their own object; a template lists it before the view,
// but a view added in code finds it later, so look again when it is missing.
::Bar* FindBar(engine::GameObject& obj) { return obj.GetComponentInChildren<::Bar>(); }

// Taking a bar out and putting it back do the same apart from the flag: parked, unscaled and full.
// Whoever takes one must therefore set its position and value after SetPoolStatus, not before.
template <class View>
void ResetBar(View& v, bool inPool) {
    v.IsInPool = inPool;
    v.ThisRectTransform->SetPosition(View::POOL_POSITION);
    v.ThisRectTransform->localScale = {1.0f, 1.0f};
    if (!v.Bar) v.Bar = FindBar(v.Owner());
    if (v.Bar) v.Bar->SetValue(1.0f);
}

template <class View>
void RegisterPlain(const char* type) {
    // The lambda keeps the bare pointer, so type must outlive the registration; the callers below
    // pass string literals.
    engine::PrefabLibrary::RegisterComponent(type, [type](engine::GameObject& obj, const nlohmann::json& data,
                                                          const std::string& file) {
        // No key is read from the data, so these views take no settings from a template.
        engine::ComponentReader f(data, file, type);
        obj.AddComponent<View>();
        return f.Ok();
    });
}

}  // namespace

void PooledBarView::OnAttach() {
    ThisRectTransform = &Owner().GetTransform();
    // May find nothing when the slider is added after the view; SetValue and ResetBar then search
    // again.
    Bar = FindBar(Owner());
}
void PooledBarView::SetPoolStatus(bool inPool) { ResetBar(*this, inPool); }
void PooledBarView::SetPosition(engine::Vec2 position) { ThisRectTransform->SetPosition(position); }
void PooledBarView::SetValue(float value) {
    if (!Bar) Bar = FindBar(Owner());
    // Without a slider the value is dropped, not kept for later.
    if (Bar) Bar->SetValue(value);
}

void StaticTooltipView::SetPoolStatus(bool inPool) {
    IsInPool = inPool;
    // Parked in both directions, so a caller that takes the icon must place it afterwards.
    ThisRectTransform->SetPosition(POOL_POSITION);
}
void StaticTooltipView::SetPosition(engine::Vec2 position) { ThisRectTransform->SetPosition(position); }

engine::text::TextDrawable* WinnerLabelView::Label() {
    // Only a found text is remembered; after a miss the next call searches again.
    if (!_label) {
        engine::GameObject* l = Owner().Find("Label");
        // The wider search runs only when there is no child "Label". A "Label" without a text
        // gives nullptr.
        _label = l ? l->GetComponent<engine::text::TextDrawable>() : Owner().GetComponentInChildren<engine::text::TextDrawable>();
    }
    return _label;
}

void WinnerLabelView::Show(engine::Vec2 position, const std::string& label) {
    Owner().GetTransform().SetPosition(position);
    // The position and text are set before the ribbon is made active, so it does not appear with
    // the last winner's name. Without a text the ribbon is still shown.
    if (auto* t = Label()) t->text = label;
    Owner().SetActive(true);
}

void WinnerLabelView::OnHide() {
    Owner().GetTransform().SetPosition(HIDDEN_POSITION);
    Owner().SetActive(false);
}

void RegisterEnemyHealthBarComponent() { RegisterPlain<EnemyHealthBar>("EnemyHealthBar"); }
void RegisterPlayerPowerBarComponent() { RegisterPlain<PlayerPowerBar>("PlayerPowerBar"); }
void RegisterStaticTooltipViewComponent() { RegisterPlain<StaticTooltipView>("StaticTooltipView"); }
void RegisterWinnerLabelViewComponent() { RegisterPlain<WinnerLabelView>("WinnerLabelView"); }
