#include "ModesWorld.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/core/GlobalConstants.h"
#include "game/core/UIMonoInstaller.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/modes/switching/BackgroundController.h"
#include "game/modes/CampaignConfig.h"
#include "game/modes/switching/BackgroundController.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/analytics/AnalyticsManager.h"

#include <stdexcept>

namespace modes_test {

ModesWorld::ModesWorld(int width, int height) : game(test_support::OnScreen(width, height)) {}

void ModesWorld::Start() {
    if (tutorialDone) game.Prefs().SetInt(GlobalConstants::TUTORIAL_THROWN_KEY, 1, engine::PrefVariant::Protected);
    game.Start();
    AnalyticsManager::AdNetwork& ads = Ctx().AnalyticsManager->Ads;
    ads.ShowBanner = [this] { adRequests.push_back("banner shown"); };
    ads.HideBanner = [this] { adRequests.push_back("banner hidden"); };
    ads.ShowInterstitial = [this](std::function<void()> onShown) {
        adRequests.push_back("interstitial");
        if (onShown) onShown();
    };
}

// Looks the level up in the current world, stores it as the chosen one and then asks for the
// campaign, in that order. An unknown id throws, but a refused switch is not reported, so a test
// has to check the mode or state itself.
void ModesWorld::StartCampaignLevel(int id) {
    GlobalContext& ctx = Ctx();
    const GameLevelModel* level = ctx.CampaignConfig->GetGameLevel(ctx.GlobalDataManager->Model.CurrentWorldId, id);
    if (!level) throw std::runtime_error("no such campaign level");
    Scenes().SetCampaignLevel(*level, id);
    Scenes().ActivateGameMode(Mode::Campaign);
}

ScenesManager& ModesWorld::Scenes() { return *Ctx().ScenesManager; }
SettingsDataModel& ModesWorld::Settings() { return Ctx().GlobalDataManager->SettingsModel; }
BackgroundController& ModesWorld::Backdrop() { return *Ctx().UIMonoInstaller->BackgroundController; }
int ModesWorld::Energy() { return Ctx().EnergyManager->Energy(); }

}  // namespace modes_test
