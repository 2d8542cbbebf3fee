#pragma once
// Parsing the text of a JSON asset. A malformed document is logged with its file and
// the place (byte, line and column) and yields nothing. A number too large for any
// field ("1e999", which nlohmann refuses with an exception) is logged with its place
// and read as the largest double of its sign, so the field that holds it is refused
// by the field reader as out of range and keeps its default; the rest of the asset
// is read as written.
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace engine {

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string_view file);

}  // namespace engine
