#pragma once
// Holds the references to the screens of the scene, set when the scene is built.
// A screen that lands adds its field here, in the installer's order (start window,
// top panels, main menu, battle screens, pools, backdrop, menus, shops, dialogs).
#include "engine/scene/Component.h"

class InfinityBattleSceneMainUI;
class CampaignBattleSceneMainUI;
class TutorialUI;
class BattlePausePanel;
class BattleSafeScreen;
class BattleEndPanel;
class InventoryWindow;
class WorldSpaceUIPool;
class WorldSpaceObjectsPool;
class BackgroundController;
class SettingsMenu;
class CampaignMenu;
class ChestsMenuView;
class ChestOpenerHolder;
class PvPMenu;
class PVPBattleSceneUI;
class GoldShopView;
class InfoWindow;
class InfoDialogueWindow;
class TwoPlayersMenuView;
class TwoPlayersBattleUI;
class SpellUsePanel;

class UIMonoInstaller : public engine::Component {
public:
    ::InfinityBattleSceneMainUI* InfinityBattleSceneMainUI = nullptr;
    ::CampaignBattleSceneMainUI* CampaignBattleSceneMainUI = nullptr;
    ::TutorialUI* TutorialUI = nullptr;
    ::BattlePausePanel* BattlePausePanel = nullptr;
    ::BattleSafeScreen* BattleSafeScreen = nullptr;
    // The two instances of the end panel.
    ::BattleEndPanel* BattleEndPanelWin = nullptr;
    ::BattleEndPanel* BattleEndPanelDefeat = nullptr;
    ::InventoryWindow* InventoryWindow = nullptr;
    ::WorldSpaceUIPool* WorldSpaceUIPool = nullptr;
    ::WorldSpaceObjectsPool* WorldSpaceObjectsPool = nullptr;
    ::BackgroundController* BackgroundController = nullptr;
    ::SettingsMenu* SettingsMenu = nullptr;
    ::CampaignMenu* CampaignMenu = nullptr;
    ::ChestsMenuView* ChestsMenuView = nullptr;
    ::ChestOpenerHolder* ChestOpenerHolder = nullptr;
    ::PvPMenu* PvPMenu = nullptr;
    ::PVPBattleSceneUI* PVPBattleSceneUI = nullptr;
    ::GoldShopView* GoldShopView = nullptr;
    // The message window over every screen (the jewel store's "coming soon" notice).
    ::InfoWindow* InfoWindow = nullptr;
    ::InfoDialogueWindow* InfoDialogueWindow = nullptr;
    ::TwoPlayersMenuView* TwoPlayersMenuView = nullptr;
    ::TwoPlayersBattleUI* TwoPlayersBattleUI = nullptr;
    // The battle's spell buttons; shown by the campaign and infinity battle states.
    ::SpellUsePanel* SpellUsePanel = nullptr;
};
