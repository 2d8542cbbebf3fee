#pragma once
// Base of every screen and panel. The start-up installs each screen once with the
// game's context; screens subscribe and draw their first state in OnInstall().
//
// Every screen is a focus scope for the keys and the gamepad (the focus moves
// within it first, and comes back to where it was when what covered it closes).
// A screen that takes the back action (Escape, a gamepad's B) puts an
// engine::ui::BackAction on its object.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/FocusScope.h"

#include <nlohmann/json_fwd.hpp>

class GlobalContext;

class UIView : public engine::Component {
public:
    // The screen's own rectangle. Until the UI toolkit has rect transforms this is the
    // owning object's plain transform. Taken when the component is attached: screens
    // that override OnAttach() call UIView::OnAttach() first.
    engine::Transform* ThisRectTransform = nullptr;

    void OnAttach() override {
        ThisRectTransform = &Owner().GetTransform();
        if (!Owner().GetComponent<engine::ui::FocusScope>()) Owner().AddComponent<engine::ui::FocusScope>();
    }

    // Shows or hides the screen's object; screens override it to refresh on show.
    virtual void SetActive(bool isActive) { Owner().SetActive(isActive); }
    virtual void OnInstall() {}

    // What the screen shows that a test reads from the state dump's Screens section
    // (beside its class name and the paths of its buttons): a map's scroll position,
    // the panel that is open. Nothing by default.
    virtual void DescribeState(nlohmann::ordered_json& facts) const {}

    void Install(GlobalContext& globalContext) {
        _globalContext = &globalContext;
        OnInstall();
    }

protected:
    GlobalContext* _globalContext = nullptr;
};
