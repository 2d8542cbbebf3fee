#pragma once
// The campaign map of mode CampaignMap: its model, controller and view, made when the
// mode is entered (Prepare), shown and started (Activate), hidden while the main menu
// is up (SetActive(false), so coming back finds it where it was left) and torn down
// by every other mode (Disable). The map template ("CampaignMap") is read once, when
// the manager is made.
//
// The campaign menu, a screen above this layer, answers the two hooks: where the map
// is laid out (behind its buttons) and the level selector a flag tap opens. Without
// the menu (a scene without the stage) the map is made apart and still runs.
#include "engine/events/Hook.h"
#include "engine/scene/Handle.h"
#include "game/core/GuardedEvent.h"
#include "game/modes/IModeControll.h"

#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class GameObject;
}
class CampaignMapController;
class CampaignMapModel;
class CampaignMapView;
class GlobalContext;

class CampaignMapManager : public IModeControll {
public:
    explicit CampaignMapManager(GlobalContext& globalContext);
    ~CampaignMapManager() override;
    CampaignMapManager(const CampaignMapManager&) = delete;
    CampaignMapManager& operator=(const CampaignMapManager&) = delete;

    GuardedEvent<> OnActivate{"CampaignMapManager.OnActivate"};
    bool Enabled = false;
    std::unique_ptr<CampaignMapModel> Model;
    engine::Handle<CampaignMapView> View;
    std::unique_ptr<CampaignMapController> Controller;

    // The object the map is laid out under (the campaign menu's place for it).
    engine::Hook<engine::GameObject*> MapPlace;
    // Opens the level selector for a level (the campaign menu's rules decide).
    engine::Hook<void, int> OpenLevelSelector;

    GuardedEvent<>& OnActivateEvent() override { return OnActivate; }
    bool IsEnabled() const override { return Enabled; }
    void Prepare() override;
    void Activate() override;
    void SetActive(bool isActive);
    void Disable() override;

private:
    void MakeView();

    GlobalContext& _globalContext;
    const nlohmann::json* _mapTemplate = nullptr;
};
