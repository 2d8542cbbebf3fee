#pragma once
// Holds the references to the screens of the scene, set when the scene is built.
// A screen that lands adds its field here, in the installer's order (start window,
// top panels, main menu, battle screens, pools, backdrop, menus, shops, dialogs).
#include "engine/scene/Component.h"

class StartPanelWindow;
class TopRightPanel;
class TopLeftPanel;
class MainMenuUI;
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
class EnergyShopView;
class EnterNamePanel;
class NewItemPanel;
class GoldShopView;
class DonateShopView;
class StoreDialogWindow;
class InfoDialogueWindow;
class EnergyCostWindow;
class TwoPlayersMenuView;
class TwoPlayersBattleUI;
class GiftWindowView;
class InfoWindow;
class SpellUsePanel;
class AdBanner;
class AdvertScreen;

class UIMonoInstaller : public engine::Component {
public:
    ::StartPanelWindow* StartWindow = nullptr;
    ::TopRightPanel* TopRightPanel = nullptr;
    ::TopLeftPanel* TopLeftPanel = nullptr;
    ::MainMenuUI* MainMenuUI = nullptr;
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
    ::EnergyShopView* EnergyShopView = nullptr;
    ::EnterNamePanel* EnterNamePanel = nullptr;
    ::NewItemPanel* NewItemPanel = nullptr;
    ::GoldShopView* GoldShopView = nullptr;
    ::DonateShopView* DonateShopView = nullptr;
    ::InfoDialogueWindow* InfoDialogueWindow = nullptr;
    ::EnergyCostWindow* EnergyCostWindow = nullptr;
    ::TwoPlayersMenuView* TwoPlayersMenuView = nullptr;
    ::TwoPlayersBattleUI* TwoPlayersBattleUI = nullptr;
    ::GiftWindowView* GiftWindowView = nullptr;
    // The message window over every screen (the "coming soon" notices among others).
    ::InfoWindow* InfoWindow = nullptr;
    // The battle's spell buttons; shown by the campaign and infinity battle states.
    ::SpellUsePanel* SpellUsePanel = nullptr;
    // The desktop ad network's banner and full-screen advert; shown while it has them up.
    ::AdBanner* AdBanner = nullptr;
    ::AdvertScreen* AdvertScreen = nullptr;
    // The desktop store's confirmation dialog; shown while the store has it open.
    ::StoreDialogWindow* StoreDialogWindow = nullptr;
};
