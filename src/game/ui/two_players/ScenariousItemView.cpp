/*
 * Shows one scenario in a reusable list row and reports taps on it. The registered factory creates
 * the view from template data, Bind finds the widgets, and SetRow or Clear then changes what the
 * row holds. ID links these steps: the tap handler reads it when the tap comes, so one handler
 * serves whichever scenario the row shows at that time.
 */
#include "game/ui/two_players/ScenariousItemView.h"

#include "engine/scene/ComponentReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/modes/TwoPlayersScenariosConfig.h"
#include "game/services/audio/ButtonClick.h"
#include "game/services/LM.h"

namespace {
constexpr const char* kRowTemplate = "ui/ScenarioRow";
}  // namespace

// The flag is set before the lookup, so the search is not repeated even if a widget was not found.
bool ScenariousItemView::Bind(GlobalContext& context) {
    if (_bound) return false;
    _bound = true;
    // The row's widgets come after this component in its template: bound on the first fill.
    engine::ui::ScreenBinder bind(Owner(), kRowTemplate);
    bind.BindObject("Tile", &_tile);
    bind.Bind("Tile", &_backImage);
    bind.Bind("Tile", &_tabButton);
    bind.Bind("Tile/Icon", &_iconImage);
    bind.Bind("Tile/Name", &_tabNameText);
    BindClicked(_tabButton, context, [this] {
        // A cleared row has ID -1 and raises nothing, while scenario 0 is a valid pick.
        if (ID >= 0) OnClicked.Raise(ID);
    });
    return true;
}

void ScenariousItemView::SetRow(const TwoPlayersModeScenario& scenario, bool selected, const LM& lm) {
    ID = static_cast<int>(scenario.Name);
    // Named by its scenario, so a tap can name the row ("Scenario2/Tile").
    Owner().SetName("Scenario" + std::to_string(ID));
    // Clear may have hidden the tile on an earlier use of this row.
    if (_tile) _tile->SetActive(true);
    if (_backImage) _backImage->sprite = selected ? _selectedSprite : _unselectedSprite;
    if (_iconImage) _iconImage->sprite = scenario.Icon;
    if (_tabNameText) _tabNameText->text = lm.Word(scenario.LocalizationID);
}

void ScenariousItemView::Clear() {
    ID = -1;
    Owner().SetName("ScenarioRow");
    if (_tile) _tile->SetActive(false);
}

// Compares sprite names, so the two sprites must differ for the answer to mean anything.
bool ScenariousItemView::IsSelected() const { return _backImage && _backImage->sprite == _selectedSprite; }

namespace {

bool MakeItemView(engine::GameObject& obj, const nlohmann::json& data, const std::string& file) {
    engine::ComponentReader f(data, file, "ScenariousItemView");
    auto* view = obj.AddComponent<ScenariousItemView>();
    std::vector<std::string> sprites;
    // The list is optional: without it the default sprites stay. The unselected sprite comes
    // first.
    if (f.Opt("sprites", sprites, engine::Entries(2, 2))) {
        view->_unselectedSprite = sprites[0];
        view->_selectedSprite = sprites[1];
    }
    return f.Ok();
}

}  // namespace

void RegisterScenariousItemViewComponent() {
    engine::PrefabLibrary::RegisterComponent("ScenariousItemView", MakeItemView);
}
