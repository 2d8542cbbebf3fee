#pragma once
// engine::Event whose Add and Subscribe wrap each callback in a try/catch, so one
// failing subscriber is logged and the others still run. Everything else (handles,
// Remove, subscriptions, snapshot dispatch) is engine::Event's. Callbacks added through
// a plain engine::Event reference skip the wrapper; Raise() still catches what they
// throw, but then the rest of that dispatch is lost.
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

    engine::EventHandle Add(Callback cb) { return Base::Add(Guarded(std::move(cb))); }
    [[nodiscard]] engine::Subscription Subscribe(Callback cb) { return Base::Subscribe(Guarded(std::move(cb))); }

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
    Callback Guarded(Callback cb) {
        return [this, cb = std::move(cb)](Args... args) {
            try {
                cb(args...);
            } catch (const std::exception& e) {
                LogFailure(e.what());
            } catch (...) {
                LogFailure("unknown exception");
            }
        };
    }
    void LogFailure(const char* what) const {
        engine::Log::Error("A subscriber of " + _name + " failed: " + what);
    }

    std::string _name;
};
