#pragma once
// What an analytics event carries: a name and an ordered parameter list. A value is
// an int, a text, or a nested map of maps (the weapon/armour summaries). Order is
// kept because reports are read in the order the game wrote the keys.
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace outside {

using AnalyticsInnerMap = std::vector<std::pair<std::string, std::string>>;
using AnalyticsNestedMap = std::vector<std::pair<std::string, AnalyticsInnerMap>>;
using AnalyticsValue = std::variant<int, std::string, AnalyticsNestedMap>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

}  // namespace outside
