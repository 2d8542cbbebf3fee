#pragma once
// Base of world views that show a model (trajectory dots, the weapon queue, ...).
// Non-owning: the model and the controller live in their manager.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/core/Interfaces.h"

class View : public engine::Component, public IView {
public:
    bool HasModel = false;

    // Stores both, then lets the view draw itself in OnInitialized().
    void Initialize(IModel* model, IController* controller) override {
        _aModel = model;
        _aController = controller;
        HasModel = model != nullptr;
        OnInitialized();
    }
    virtual void OnInitialized() {}

    engine::Transform& Transform() const { return Owner().GetTransform(); }

protected:
    IModel* _aModel = nullptr;
    IController* _aController = nullptr;
};
