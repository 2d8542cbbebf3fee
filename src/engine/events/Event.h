#pragma once
// Event<Args...>: ordered subscribers. A dispatch calls the subscribers that were
// present when it began, in the order they subscribed; a subscriber added or removed
// during a dispatch counts from the next dispatch on (the removed one is still called
// in the running dispatch, as a copied delegate list would do). Costs one vector copy
// per dispatch while it is being modified.
//
// Two ways to subscribe:
//   Subscribe(cb) -> Subscription: the subscription ends when the Subscription object
//       goes (keep it as a member: it ends with its owner) or on Reset(). A Subscription
//       that goes is never called again, not even by a dispatch under way, and it may
//       outlive the event or go after it: nothing has to check that the other side is
//       still there. This is the way for anything that can go before the event's owner
//       (screens, scene components, controllers of a mode).
//   Add(cb) -> EventHandle, Remove(handle): for subscribers that live as long as the
//       event (or outlive it and never remove).
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventHandle = uint64_t;
constexpr EventHandle kNoEventHandle = 0;

namespace detail {

// What a Subscription needs of its event, whatever the event's arguments.
class EventCore {
public:
    virtual ~EventCore() = default;
    virtual bool Remove(EventHandle h) = 0;
};

// A subscriber's callback and whether its Subscription has gone (then even a dispatch
// that began before does not call it).
template <class Fn>
struct Subscriber {
    explicit Subscriber(Fn fn) : callback(std::move(fn)) {}
    Fn callback;
    bool gone = false;
};

}  // namespace detail

class Subscription {
public:
    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& o) noexcept { *this = std::move(o); }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this == &o) return *this;
        Reset();
        _event = std::move(o._event);
        _handle = std::exchange(o._handle, kNoEventHandle);
        _gone = std::move(o._gone);
        for (auto& g : o._lingering) _lingering.push_back(std::move(g));
        o._lingering.clear();
        return *this;
    }
    ~Subscription() {
        Reset();
        MarkGone();
    }

    // Ends the subscription now, as Event::Remove does: a dispatch under way still calls
    // it (unless this Subscription goes meanwhile).
    void Reset() {
        if (auto event = _event.lock()) event->Remove(_handle);
        _event.reset();
        _handle = kNoEventHandle;
        if (!_gone.expired()) _lingering.push_back(std::move(_gone));
        _gone.reset();
        std::erase_if(_lingering, [](const std::weak_ptr<bool>& g) { return g.expired(); });
    }
    bool Active() const { return !_event.expired() && _handle != kNoEventHandle; }

private:
    template <class... Args>
    friend class Event;
    Subscription(std::weak_ptr<detail::EventCore> event, EventHandle handle, std::weak_ptr<bool> gone)
        : _event(std::move(event)), _handle(handle), _gone(std::move(gone)) {}

    // The subscriber may still sit in the list of a dispatch under way (ended by Reset
    // during it): it must not be called once its owner, and this, are gone.
    void MarkGone() {
        for (auto& g : _lingering)
            if (auto flag = g.lock()) *flag = true;
        _lingering.clear();
    }

    std::weak_ptr<detail::EventCore> _event;
    EventHandle _handle = kNoEventHandle;
    std::weak_ptr<bool> _gone;
    std::vector<std::weak_ptr<bool>> _lingering;
};

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    EventHandle Add(Callback cb) { return Core().Add(std::move(cb)).first; }

    // A subscription that ends with the returned object (see the top of this file).
    [[nodiscard]] Subscription Subscribe(Callback cb) {
        auto [handle, gone] = Core().Add(std::move(cb));
        return Subscription(_core, handle, gone);
    }

    // Returns whether the handle was subscribed.
    bool Remove(EventHandle h) { return _core && _core->Remove(h); }

    void Clear() {
        if (_core) _core->Mutable().clear();
    }
    size_t Count() const { return _core && _core->subs ? _core->subs->size() : 0; }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) {
        if (!_core || !_core->subs || _core->subs->empty()) return;
        // Hold the current list; edits made during the calls go to a fresh copy.
        std::shared_ptr<const List> snapshot = _core->subs;
        for (const auto& s : *snapshot)
            if (!s.subscriber->gone) s.subscriber->callback(args...);
    }

private:
    struct Sub {
        EventHandle handle;
        std::shared_ptr<detail::Subscriber<Callback>> subscriber;
    };
    using List = std::vector<Sub>;

    class EventCore : public detail::EventCore {
    public:
        // The handle, and the subscriber's "gone" flag for its Subscription.
        std::pair<EventHandle, std::weak_ptr<bool>> Add(Callback cb) {
            EventHandle h = ++nextHandle;
            auto subscriber = std::make_shared<detail::Subscriber<Callback>>(std::move(cb));
            std::shared_ptr<bool> gone(subscriber, &subscriber->gone);
            Mutable().push_back({h, std::move(subscriber)});
            return {h, gone};
        }
        bool Remove(EventHandle h) override {
            auto& list = Mutable();
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (it->handle == h) {
                    list.erase(it);
                    return true;
                }
            }
            return false;
        }
        List& Mutable() {
            if (!subs) {
                subs = std::make_shared<List>();
            } else if (subs.use_count() > 1) {
                subs = std::make_shared<List>(*subs);  // copy-on-write while a dispatch holds the old list
            }
            return *subs;
        }

        std::shared_ptr<List> subs;
        EventHandle nextHandle = 0;
    };

    EventCore& Core() {
        if (!_core) _core = std::make_shared<EventCore>();
        return *_core;
    }

    std::shared_ptr<EventCore> _core;
};

}  // namespace engine
