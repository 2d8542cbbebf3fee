#pragma once
// The model / view / controller roles. Views and controllers hold each other through
// these, never through concrete types, so either side can be replaced in tests.

class IModel {
public:
    virtual ~IModel() = default;
};

class IController;

class IView {
public:
    virtual ~IView() = default;
    virtual void Initialize(IModel* model, IController* controller) = 0;
};

class IController {
public:
    virtual ~IController() = default;
    virtual void AddView(IView* view) = 0;
};
