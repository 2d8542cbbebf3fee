#pragma once
// Event<Args...>: ordered subscribers, added and removed by handle. A dispatch calls
// the subscribers that were present when it began, in the order they subscribed; a
// subscriber added or removed during a dispatch counts from the next dispatch on
// (the removed one is still called in the running dispatch, as a copied delegate
// list would do). Costs one vector copy per dispatch while it is being modified.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventHandle = uint64_t;
constexpr EventHandle kNoEventHandle = 0;

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    EventHandle Add(Callback cb) {
        EventHandle h = ++_nextHandle;
        Mutable().push_back({h, std::make_shared<Callback>(std::move(cb))});
        return h;
    }

    // Returns whether the handle was subscribed.
    bool Remove(EventHandle h) {
        auto& list = Mutable();
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->handle == h) {
                list.erase(it);
                return true;
            }
        }
        return false;
    }

    void Clear() { Mutable().clear(); }
    size_t Count() const { return _subs ? _subs->size() : 0; }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) {
        if (!_subs || _subs->empty()) return;
        // Hold the current list; edits made during the calls go to a fresh copy.
        std::shared_ptr<const List> snapshot = _subs;
        ++_dispatching;
        for (const auto& s : *snapshot) (*s.callback)(args...);
        --_dispatching;
    }

private:
    struct Sub {
        EventHandle handle;
        std::shared_ptr<Callback> callback;
    };
    using List = std::vector<Sub>;

    List& Mutable() {
        if (!_subs) {
            _subs = std::make_shared<List>();
        } else if (_subs.use_count() > 1) {
            _subs = std::make_shared<List>(*_subs);  // copy-on-write while a dispatch holds the old list
        }
        return *_subs;
    }

    std::shared_ptr<List> _subs;
    EventHandle _nextHandle = 0;
    int _dispatching = 0;
};

// Unsubscribes on destruction; for objects whose lifetime is shorter than the event's.
template <class... Args>
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(Event<Args...>& e, typename Event<Args...>::Callback cb) : _event(&e), _handle(e.Add(std::move(cb))) {}
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ScopedSubscription(ScopedSubscription&& o) noexcept { *this = std::move(o); }
    ScopedSubscription& operator=(ScopedSubscription&& o) noexcept {
        Reset();
        _event = std::exchange(o._event, nullptr);
        _handle = std::exchange(o._handle, kNoEventHandle);
        return *this;
    }
    ~ScopedSubscription() { Reset(); }
    void Reset() {
        if (_event) _event->Remove(_handle);
        _event = nullptr;
        _handle = kNoEventHandle;
    }

private:
    Event<Args...>* _event = nullptr;
    EventHandle _handle = kNoEventHandle;
};

}  // namespace engine
