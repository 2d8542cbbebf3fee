#pragma once
// Base of every screen and panel. The start-up installs each screen once with the
// game's context; screens subscribe and draw their first state in OnInstall().
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

class GlobalContext;

class UIView : public engine::Component {
public:
    // The screen's own rectangle. Until the UI toolkit has rect transforms this is the
    // owning object's plain transform. Taken when the component is attached: screens
    // that override OnAttach() call UIView::OnAttach() first.
    engine::Transform* ThisRectTransform = nullptr;

    void OnAttach() override { ThisRectTransform = &Owner().GetTransform(); }

    // Shows or hides the screen's object; screens override it to refresh on show.
    virtual void SetActive(bool isActive) { Owner().SetActive(isActive); }
    virtual void OnInstall() {}

    void Install(GlobalContext& globalContext) {
        _globalContext = &globalContext;
        OnInstall();
    }

protected:
    GlobalContext* _globalContext = nullptr;
};
