#pragma once
// What an analytics event carries: a name and an ordered parameter list. A value is
// an int, a text, a nested map of maps (the weapon/armour summaries), a double (a
// duration) or a tree of any shape (the campaign win's nested report). Order is kept
// because reports are read in the order the game wrote the keys.
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace outside {

using AnalyticsInnerMap = std::vector<std::pair<std::string, std::string>>;
using AnalyticsNestedMap = std::vector<std::pair<std::string, AnalyticsInnerMap>>;

// A value nested to any depth: int, float, double, text, list or ordered map. A float
// is reported as its shortest decimal text, not widened to a double's digits.
struct AnalyticsTree;
using AnalyticsTreeList = std::vector<AnalyticsTree>;
using AnalyticsTreeMap = std::vector<std::pair<std::string, AnalyticsTree>>;
struct AnalyticsTree {
    std::variant<int, float, double, std::string, AnalyticsTreeList, AnalyticsTreeMap> value;
    friend bool operator==(const AnalyticsTree&, const AnalyticsTree&) = default;
};

using AnalyticsValue = std::variant<int, std::string, AnalyticsNestedMap, double, AnalyticsTree>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

}  // namespace outside
