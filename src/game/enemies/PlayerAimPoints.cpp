/*
 * Answers from the hook alone when one is set, even if its list is empty, and otherwise reads the
 * positions afresh from player one's view.
 */
#include "game/enemies/PlayerAimPoints.h"

#include "engine/scene/Transform.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerView.h"
#include "game/core/GlobalContext.h"
#include "game/enemies/EnemyBattleQueries.h"

std::vector<engine::Vec2> PlayerAimPoints(const GlobalContext& globalContext) {
    const EnemyBattleQueries& queries = EnemyQueriesOf(globalContext);
    if (queries.PlayerAimPoints) return queries.PlayerAimPoints();
    std::vector<engine::Vec2> points;
    const Player* one = globalContext.PlayerManager->PlayerOne.get();
    const PlayerView* view = one ? one->View : nullptr;
    if (!view) return points;
    // Null entries are left out, so callers must check an index against the size.
    for (const engine::Transform* point : view->ThrowObjectsPositions)
        if (point) points.push_back(point->Position());
    return points;
}
