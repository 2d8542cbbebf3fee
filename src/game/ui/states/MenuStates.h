/*
 * Menu states that show their screens in On and hide them in Off, through the scene's screen
 * holder that StateUI_Base gives them. The inventory, PvP and two-players states also own a
 * CameraGlide, built from the places computed at the end of the header, and lay out the main menu
 * to suit their own screen. Their Off reads PreviousState or NextState from the machine, so both
 * must be set before it runs.
 */
#pragma once
// The states of the menus around the battles.
#include "game/ui/states/CameraGlide.h"
#include "game/ui/states/StateBase.h"

class StateUI_MainMenu final : public StateUI_Base {
public:
    using StateUI_Base::StateUI_Base;
    void On() override;
    void Off() override;
};

class StateUI_Inventory final : public StateUI_Base {
public:
    StateUI_Inventory(GlobalContext& globalContext, StateMachine& machine);
    void On() override;
    void Off() override;
    CameraGlide& Glide() { return _glide; }

private:
    CameraGlide _glide;
};

class StateUI_CampaignMap final : public StateUI_Base {
public:
    using StateUI_Base::StateUI_Base;
    void On() override;
    void Off() override;
};

// Entering and leaving this state changes no screen.
class StateUI_CampaignWorldMap final : public StateUI_Base {
public:
    using StateUI_Base::StateUI_Base;
    void On() override {}
    void Off() override {}
};

class StateUI_Settings final : public StateUI_Base {
public:
    using StateUI_Base::StateUI_Base;
    void On() override;
    void Off() override;
};

// On moves player one's fighter to (999, 999); Off puts it at the configured main menu position,
// not where it stood before.
class StateUI_ChestsMenu final : public StateUI_Base {
public:
    using StateUI_Base::StateUI_Base;
    void On() override;
    void Off() override;
};

class StateUI_ChestOpener final : public StateUI_Base {
public:
    using StateUI_Base::StateUI_Base;
    void On() override;
    void Off() override;
};

class StateUI_PvPMenu final : public StateUI_Base {
public:
    StateUI_PvPMenu(GlobalContext& globalContext, StateMachine& machine);
    void On() override;
    // When NextState is PvPBattle the camera jumps instead of gliding, and the main menu is
    // hidden.
    void Off() override;
    CameraGlide& Glide() { return _glide; }

private:
    CameraGlide _glide;
};

class StateUI_GoldShop final : public StateUI_Base {
public:
    using StateUI_Base::StateUI_Base;
    void On() override;
    void Off() override;
};

class StateUI_DonateShop final : public StateUI_Base {
public:
    using StateUI_Base::StateUI_Base;
    void On() override;
    void Off() override;
};

class StateUI_EnterName final : public StateUI_Base {
public:
    using StateUI_Base::StateUI_Base;
    void On() override;
    void Off() override;
};

// The two-players menu stands where the PvP menu does.
class StateUI_TwoPlayersMenu final : public StateUI_Base {
public:
    StateUI_TwoPlayersMenu(GlobalContext& globalContext, StateMachine& machine);
    void On() override;
    void Off() override;
    CameraGlide& Glide() { return _glide; }

private:
    CameraGlide _glide;
};

// The camera and backdrop places of the inventory and of the PvP and two-players
// menus, with q the integer quotient of screen width by height.
GlidePlaces InventoryGlidePlaces(int q);
// For 1920 by 1080, q is 1, so x is 0.55 and both moved places stand at 0.55 - 1.8 = -1.25.
GlidePlaces PvPMenuGlidePlaces(int q);
