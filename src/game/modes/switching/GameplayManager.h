#pragma once
// Holds the model and controller of each mode and forwards the battle-wide requests
// (restore the fallen player, end the battle, the player died) to the running one.
// Each pair is made anew whenever its mode is activated; the previous pair is dropped.
// A request for a mode without a controller does nothing.
#include "game/modes/Mode.h"

#include <memory>

class GlobalContext;
class Player;
class ThrowObjectBase;
class CampaignModeGameModel;
class CampaignModeGameController;
class InfinityModeGameModel;
class InfinityModeGameController;
class PvPModeGameModel;
class PvPModeGameController;
class TwoPlayersGameModeModel;
class TwoPlayersGameModeController;
class TutorialGameModeModel;
class TutorialGameModeController;

class GameplayManager {
public:
    explicit GameplayManager(GlobalContext& globalContext);
    ~GameplayManager();
    GameplayManager(const GameplayManager&) = delete;
    GameplayManager& operator=(const GameplayManager&) = delete;

    std::shared_ptr<CampaignModeGameModel> CampaignModel;
    std::shared_ptr<CampaignModeGameController> CampaignController;
    std::shared_ptr<InfinityModeGameModel> InfinityModel;
    std::shared_ptr<InfinityModeGameController> InfinityController;
    std::shared_ptr<PvPModeGameModel> PvPModel;
    std::shared_ptr<PvPModeGameController> PvPController;
    std::shared_ptr<TutorialGameModeModel> TutorialModel;
    std::shared_ptr<TutorialGameModeController> TutorialController;
    std::shared_ptr<TwoPlayersGameModeModel> TwoPlayerModel;
    std::shared_ptr<TwoPlayersGameModeController> TwoPlayerController;

    void ActivateMode(Mode mode);
    void TryRestorePlayer(bool byAds);
    void RestoreByAds();
    void TryEndBattle(bool byLeave = false, bool byMelee = false);
    bool IsGameEnded() const;
    // The fighter died: its body falls (pushed by the killing object, or (1, 1)
    // without one), the mode hears of it, a death sound plays and the end test runs.
    void DestroyPlayer(Player& player, ThrowObjectBase* throwObject, bool byMeele);
    // The first player died without a killing object (a melee enemy's blow).
    void DestroyPlayer(bool byMeele);

private:
    Mode CurrentMode() const;
    void ActivatePvP();
    void ActivateTwoPlayers();
    void ActivateTutorial();
    // The duel's hooks in the battle pieces below: the countdown gates the aim, the
    // opponent's fall costs it a life, and its name comes from the league.
    void ProvidePvPQueries();
    // The two-players countdown gates both fighters' aim.
    void ProvideTwoPlayersQueries();
    // The tutorial's step sets the aim, the weapons handed out and the enemies placed.
    void ProvideTutorialQueries();

    GlobalContext& _globalContext;
};
