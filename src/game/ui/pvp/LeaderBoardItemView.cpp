/*
 * Fills one row of the league table and registers the component that does it. MakeItemView stores
 * the background names when a template is read, while the widgets are bound on the first SetRow
 * and kept. Each SetRow rewrites what depends on the player, so a row can be reused.
 */
#include "game/ui/pvp/LeaderBoardItemView.h"

#include "engine/scene/ComponentReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/modes/PVPPlayersData.h"
#include "game/services/LM.h"

namespace {
constexpr const char* kRowTemplate = "ui/LeaderBoardRow";
}  // namespace

void LeaderBoardItemView::SetRow(int index, const PVPPlayersData& row, const std::string& portrait, const LM& lm) {
    // The row's widgets come after this component in its template: bound on the first fill.
    if (!_backImage) {
        engine::ui::ScreenBinder bind(Owner(), kRowTemplate);
        // The empty path stands for the row's own object. This image also marks the binding as
        // done: while it is null, each SetRow binds again.
        bind.Bind("", &_backImage);
        bind.Bind("Ava", &_avaImage);
        bind.Bind("Medal", &_medalImage);
        bind.Bind("Number", &_numberText);
        bind.Bind("Name", &_playerNameText);
        bind.Bind("RatingTitle", &_playerPvPRatingTitleText);
        bind.Bind("RatingCount", &_playerPvPRatingCountText);
    }
    if (_backImage) _backImage->sprite = _backSprites[row.IsPlayer ? 0 : 1];
    if (_avaImage) _avaImage->sprite = portrait;
    // Index 2 still shows medal_3; index 3 switches the medal off, which matters when a reused row
    // had one.
    const bool medal = index < MEDALS;
    if (_medalImage) {
        _medalImage->Owner().SetActive(medal);
        if (medal) _medalImage->sprite = "ui/pvp/medal_" + std::to_string(index + 1);
    }
    if (_numberText) _numberText->text = std::to_string(index + 1);
    if (_playerNameText) {
        // Escaping comes before Decorate, so markup in a name shows as text while anything
        // Decorate adds stays intact.
        _playerNameText->text = lm.Decorate(engine::ui::EscapeMarkup(row.Name));
        _playerNameText->style.color = row.IsPlayer ? _green : _white;
    }
    if (_playerPvPRatingTitleText) _playerPvPRatingTitleText->text = lm.Word(RatingTitleId);
    if (_playerPvPRatingCountText) _playerPvPRatingCountText->text = std::to_string(row.Rating);
}

namespace {

bool MakeItemView(engine::GameObject& obj, const nlohmann::json& data, const std::string& file) {
    engine::ComponentReader f(data, file, "LeaderBoardItemView");
    auto* view = obj.AddComponent<LeaderBoardItemView>();
    std::vector<std::string> sprites;
    // Without a list the default backgrounds stay. A given one needs two entries, the player's
    // first, to match the index in SetRow.
    if (f.Opt("sprites", sprites, engine::Entries(2, 2))) view->_backSprites = {sprites[0], sprites[1]};
    return f.Ok();
}

}  // namespace

// Has to run before a template that names this component is instantiated.
void RegisterLeaderBoardItemViewComponent() {
    engine::PrefabLibrary::RegisterComponent("LeaderBoardItemView", MakeItemView);
}
