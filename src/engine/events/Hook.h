#pragma once
// A question (or a request) one side answers for another while it is there: the menus
// ask whether the game takes the arrow keys, the enemy spawner asks the campaign how
// many it has spawned and tells it when one goes back. Bind() returns a Subscription,
// and the answer ends with it (whichever of the two sides goes first, as with any
// Subscription), so the answering side needs no check of its own; a hook that nobody
// answers gives its fallback (a request: nothing happens). One answers at a time:
// binding another replaces it.
#include "engine/events/Event.h"

#include <functional>
#include <utility>

namespace engine {

template <class R, class... Args>
class Hook {
public:
    using Answer = std::function<R(Args...)>;

    explicit Hook(R fallback = R{}) : _fallback(std::move(fallback)) {}

    [[nodiscard]] Subscription Bind(Answer answer) {
        _answers.Clear();
        return _answers.Subscribe([answer = std::move(answer)](R& out, Args... args) { out = answer(args...); });
    }
    bool Bound() const { return !_answers.Empty(); }
    R Ask(Args... args) const {
        R out = _fallback;
        _answers.Invoke(out, args...);
        return out;
    }

private:
    R _fallback;
    mutable Event<R&, Args...> _answers;
};

template <class... Args>
class Hook<void, Args...> {
public:
    using Answer = std::function<void(Args...)>;

    [[nodiscard]] Subscription Bind(Answer answer) {
        _answers.Clear();
        return _answers.Subscribe(std::move(answer));
    }
    bool Bound() const { return !_answers.Empty(); }
    void Ask(Args... args) const { _answers.Invoke(args...); }

private:
    mutable Event<Args...> _answers;
};

}  // namespace engine
