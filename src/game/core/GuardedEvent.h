#pragma once
// engine::Event whose Add wraps each callback in a try/catch, so one failing
// subscriber is logged and the others still run. Everything else (handles, Remove,
// snapshot dispatch) is engine::Event's. Callbacks added through a plain
// engine::Event reference (engine::ScopedSubscription does that) skip the wrapper;
// Raise() still catches what they throw, but then the rest of that dispatch is lost.
#include "engine/events/Event.h"
#include "engine/log/Log.h"

#include <exception>
#include <string>
#include <utility>

template <class... Args>
class GuardedEvent : public engine::Event<Args...> {
public:
    using Base = engine::Event<Args...>;
    using Callback = typename Base::Callback;

    explicit GuardedEvent(std::string name) : _name(std::move(name)) {}
    GuardedEvent(const GuardedEvent&) = delete;
    GuardedEvent& operator=(const GuardedEvent&) = delete;

    engine::EventHandle Add(Callback cb) {
        return Base::Add([this, cb = std::move(cb)](Args... args) {
            try {
                cb(args...);
            } catch (const std::exception& e) {
                LogFailure(e.what());
            } catch (...) {
                LogFailure("unknown exception");
            }
        });
    }

    void Raise(Args... args) {
        try {
            Base::Invoke(args...);
        } catch (const std::exception& e) {
            LogFailure(e.what());
        } catch (...) {
            LogFailure("unknown exception");
        }
    }

private:
    void LogFailure(const char* what) const {
        engine::Log::Error("A subscriber of " + _name + " failed: " + what);
    }

    std::string _name;
};
