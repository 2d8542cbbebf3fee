#pragma once
// Holds the references to the screens of the scene. Filled as the screens land;
// a screen that does not exist yet stays nullptr and its install step is skipped.
#include "engine/scene/Component.h"

class StartPanelWindow;
class TopRightPanel;
class TopLeftPanel;
class MainMenuUI;
class InfinityBattleSceneMainUI;
class BattlePausePanel;
class InventoryWindow;
class BattleEndPanel;
class WorldSpaceUIPool;
class WorldSpaceObjectsPool;
class BattleSafeScreen;
class BackgroundController;
class CampaignMenu;
class CampaignBattleSceneMainUI;
class SettingsMenu;
class ChestsMenuView;
class ChestOpenerHolder;
class PvPMenu;
class PVPBattleSceneUI;
class EnergyShopView;
class GoldShopView;
class DonateShopView;
class TutorialUI;
class EnterNamePanel;
class NewItemPanel;
class InfoDialogueWindow;
class EnergyCostWindow;
class TwoPlayersMenuView;
class TwoPlayersBattleUI;
class GiftWindowView;
class InfoWindow;
class SpellUsePanel;

class UIMonoInstaller : public engine::Component {
public:
    ::StartPanelWindow* StartWindow = nullptr;
    ::TopRightPanel* TopRightPanel = nullptr;
    ::TopLeftPanel* TopLeftPanel = nullptr;
    ::MainMenuUI* MainMenuUI = nullptr;
    ::InfinityBattleSceneMainUI* InfinityBattleSceneMainUI = nullptr;
    ::BattlePausePanel* BattlePausePanel = nullptr;
    ::InventoryWindow* InventoryWindow = nullptr;
    ::BattleEndPanel* BattleEndPanelWin = nullptr;
    ::BattleEndPanel* BattleEndPanelDefeat = nullptr;
    ::WorldSpaceUIPool* WorldSpaceUIPool = nullptr;
    ::WorldSpaceObjectsPool* WorldSpaceObjectsPool = nullptr;
    ::BattleSafeScreen* BattleSafeScreen = nullptr;
    ::BackgroundController* BackgroundController = nullptr;
    ::CampaignMenu* CampaignMenu = nullptr;
    ::CampaignBattleSceneMainUI* CampaignBattleSceneMainUI = nullptr;
    ::SettingsMenu* SettingsMenu = nullptr;
    ::ChestsMenuView* ChestsMenuView = nullptr;
    ::ChestOpenerHolder* ChestOpenerHolder = nullptr;
    ::PvPMenu* PvPMenu = nullptr;
    ::PVPBattleSceneUI* PVPBattleSceneUI = nullptr;
    ::EnergyShopView* EnergyShopView = nullptr;
    ::GoldShopView* GoldShopView = nullptr;
    ::DonateShopView* DonateShopView = nullptr;
    ::TutorialUI* TutorialUI = nullptr;
    ::EnterNamePanel* EnterNamePanel = nullptr;
    ::NewItemPanel* NewItemPanel = nullptr;
    ::InfoDialogueWindow* InfoDialogueWindow = nullptr;
    ::EnergyCostWindow* EnergyCostWindow = nullptr;
    ::TwoPlayersMenuView* TwoPlayersMenuView = nullptr;
    ::TwoPlayersBattleUI* TwoPlayersBattleUI = nullptr;
    ::GiftWindowView* GiftWindowView = nullptr;
    // The message window over every screen (the "coming soon" notices among others).
    ::InfoWindow* InfoWindow = nullptr;
    // The battle's spell buttons; shown by the campaign and infinity battle states.
    ::SpellUsePanel* SpellUsePanel = nullptr;
};
