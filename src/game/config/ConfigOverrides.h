#pragma once
// Configuration assets handed to the start-up instead of the shipped files of their
// class: a run with a catalogue of its own, where every value is known (the tests').
// The start-up takes each one when it loads that class and uses it as it was given,
// lookups included (its Load() is not called again); the classes not given are read
// from their files.
#include "game/config/ConfigLoader.h"

#include <map>
#include <memory>
#include <string>

class ConfigOverrides {
public:
    ConfigOverrides() = default;
    ConfigOverrides(ConfigOverrides&&) = default;
    ConfigOverrides& operator=(ConfigOverrides&&) = default;

    template <ConfigAsset T>
    void Give(std::unique_ptr<T> config) {
        _given[T::AssetClass] = std::make_unique<Held<T>>(std::move(config));
    }

    // The config given for T, once; nullptr when none was.
    template <ConfigAsset T>
    std::unique_ptr<T> Take() {
        auto it = _given.find(T::AssetClass);
        if (it == _given.end()) return nullptr;
        // The class name is the key, so the held config is of class T.
        std::unique_ptr<T> config = std::move(static_cast<Held<T>&>(*it->second).config);
        _given.erase(it);
        return config;
    }

private:
    struct Any {
        virtual ~Any() = default;
    };
    template <class T>
    struct Held : Any {
        explicit Held(std::unique_ptr<T> c) : config(std::move(c)) {}
        std::unique_ptr<T> config;
    };
    std::map<std::string, std::unique_ptr<Any>> _given;
};
