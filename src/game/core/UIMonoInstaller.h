#pragma once
// Holds the references to the screens of the scene, set when the scene is built.
// A screen that lands adds its field here, in the installer's order (start window,
// top panels, main menu, battle screens, pools, backdrop, menus, shops, dialogs).
#include "engine/scene/Component.h"

class WorldSpaceUIPool;
class WorldSpaceObjectsPool;
class BackgroundController;
class SettingsMenu;
class CampaignMenu;
class PvPMenu;
class PVPBattleSceneUI;
class InfoDialogueWindow;
class TwoPlayersMenuView;
class TwoPlayersBattleUI;
class SpellUsePanel;

class UIMonoInstaller : public engine::Component {
public:
    ::WorldSpaceUIPool* WorldSpaceUIPool = nullptr;
    ::WorldSpaceObjectsPool* WorldSpaceObjectsPool = nullptr;
    ::BackgroundController* BackgroundController = nullptr;
    ::SettingsMenu* SettingsMenu = nullptr;
    ::CampaignMenu* CampaignMenu = nullptr;
    ::PvPMenu* PvPMenu = nullptr;
    ::PVPBattleSceneUI* PVPBattleSceneUI = nullptr;
    ::InfoDialogueWindow* InfoDialogueWindow = nullptr;
    ::TwoPlayersMenuView* TwoPlayersMenuView = nullptr;
    ::TwoPlayersBattleUI* TwoPlayersBattleUI = nullptr;
    // The battle's spell buttons; shown by the campaign and infinity battle states.
    ::SpellUsePanel* SpellUsePanel = nullptr;
};
