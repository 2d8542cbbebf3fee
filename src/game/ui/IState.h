#pragma once
// One UI state: On when the state is entered, Off when it is left.
class IState {
public:
    virtual ~IState() = default;
    virtual void On() = 0;
    virtual void Off() = 0;
};
