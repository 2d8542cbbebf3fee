#pragma once
// Reading an analytics event's parameters in a test: the keys in their order, and one
// value by its key as the kind it must be (std::get throws on another kind).
#include "outside/analytics/AnalyticsValue.h"

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace test_support {

inline std::vector<std::string> Keys(const outside::AnalyticsParams& params) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : params) keys.push_back(key);
    return keys;
}

inline const outside::AnalyticsValue& ValueAt(const outside::AnalyticsParams& params, const std::string& key) {
    for (const auto& [k, v] : params)
        if (k == key) return v;
    throw std::runtime_error("no key " + key);
}

template <class T>
const T& As(const outside::AnalyticsParams& params, const std::string& key) {
    return std::get<T>(ValueAt(params, key));
}

}  // namespace test_support
