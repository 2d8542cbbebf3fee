#include "game/ui/pvp/PvPLeaderBoardAdapter.h"

#include "engine/scene/GameObject.h"
#include "game/core/GlobalContext.h"
#include "game/modes/league/PvPManager.h"
#include "game/modes/PvPConfig.h"
#include "game/ui/pvp/LeaderBoardItemView.h"

namespace {

const std::vector<PVPPlayersData>* Rows(const GlobalContext* ctx) {
    if (!ctx || !ctx->PvPManager->Model.CurrentLeague) return nullptr;
    return &ctx->PvPManager->Model.CurrentLeague->LeaguePlayers;
}

}  // namespace

int PvPLeaderBoardAdapter::Count() {
    const auto* rows = Rows(_globalContext);
    return rows ? static_cast<int>(rows->size()) : 0;
}

void PvPLeaderBoardAdapter::Fill(engine::GameObject& row, int index) {
    const auto* rows = Rows(_globalContext);
    auto* view = row.GetComponent<LeaderBoardItemView>();
    if (!rows || !view || index < 0 || index >= static_cast<int>(rows->size())) return;
    const PVPPlayersData& data = (*rows)[static_cast<size_t>(index)];
    std::string portrait;
    const PvPConfig& config = *_globalContext->PvPConfig;
    auto it = config.PlayersIconsByIconId.find(data.IconId);
    if (it == config.PlayersIconsByIconId.end()) it = config.PlayersIconsByIconId.find(0);
    if (it != config.PlayersIconsByIconId.end()) portrait = it->second;
    view->SetRow(index, data, portrait, *_globalContext->LM);
}

int PvPLeaderBoardAdapter::PlayerIndex() const {
    const auto* rows = Rows(_globalContext);
    if (!rows) return -1;
    for (size_t i = 0; i < rows->size(); ++i)
        if ((*rows)[i].IsPlayer) return static_cast<int>(i);
    return -1;
}
