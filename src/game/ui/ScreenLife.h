#pragma once
// Screens are scene objects; the managers whose events they follow live in the context.
// A screen's handlers are wrapped by its ScreenLife, so an event raised after the
// screen is gone (a teardown in either order) calls nothing.
#include <memory>
#include <utility>

class ScreenLife {
public:
    template <class F>
    auto Guard(F f) const {
        return [alive = std::weak_ptr<int>(_token), f = std::move(f)](auto&&... args) {
            if (!alive.expired()) f(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<int> _token = std::make_shared<int>(0);
};
