#pragma once
// How much deferred work a frame may still do. Work comes in units (one text
// refreshed, say): the worker asks Allows() before each unit and calls Spend() after
// it. The game gives each frame a slice of time; tests count units, so what they
// check does not depend on how fast the machine is.
#include <chrono>

namespace engine::ui {

class WorkBudget {
public:
    virtual ~WorkBudget() = default;
    // Whether one more unit may start now.
    virtual bool Allows() const = 0;
    // One unit was done.
    virtual void Spend() {}
};

// A fixed number of units.
class UnitBudget final : public WorkBudget {
public:
    explicit UnitBudget(int units) : _left(units) {}
    bool Allows() const override { return _left > 0; }
    void Spend() override { --_left; }
    int Left() const { return _left; }

private:
    int _left;
};

// Work may start until `milliseconds` after the budget was made, and only while the
// time left would fit another unit as long as the last one (units of one kind cost
// alike; a layout of 2.5 ms started with 0.5 ms left would double the slice). The
// first unit always fits, so the work moves on however slow the frame is.
class TimeBudget final : public WorkBudget {
public:
    using Clock = std::chrono::steady_clock;
    explicit TimeBudget(double milliseconds)
        : _mark(Clock::now()),
          _deadline(_mark + std::chrono::duration_cast<Clock::duration>(
                                std::chrono::duration<double, std::milli>(milliseconds))) {}
    bool Allows() const override { return !_started || Clock::now() + _lastUnit < _deadline; }
    void Spend() override {
        const Clock::time_point now = Clock::now();
        _lastUnit = now - _mark;  // the unit, and the little asking between units
        _mark = now;
        _started = true;
    }

private:
    Clock::time_point _mark;  // when the budget was made or the last unit ended
    Clock::time_point _deadline;
    Clock::duration _lastUnit{0};
    bool _started = false;
};

}  // namespace engine::ui
