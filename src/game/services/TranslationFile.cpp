/*
 * Turns the JSON text of a translation file into map entries by integer id. The document's shape
 * is checked first, and a failure there returns false with the caller's map untouched. After that
 * each item is checked on its own, so a bad one costs only itself and the result is still true,
 * even if no item was usable.
 */
#include "game/services/TranslationFile.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <optional>

namespace {

// A decimal integer as text: an optional minus and digits, nothing else.
std::optional<int> ParseId(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so "12a" parses as 12 and only the end
    // check rejects it. A number too large for int comes back as an error. Leading zeros pass:
    // "007" is id 7 and collides with "7".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Quoted(const nlohmann::json& value) {
    // The replace handler keeps dump from throwing on invalid UTF-8. Longer values are cut to 37
    // bytes plus three dots, 40 in all, to keep the log line short.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

// One item's id and text, or nullopt after logging what is wrong with it.
std::optional<std::pair<int, std::string>> ReadItem(const nlohmann::json& item, const std::string& at) {
    if (!item.is_object()) {
        engine::Log::Error("LM: " + at + " is not an object; skipped");
        return std::nullopt;
    }
    auto key = item.find("key");
    auto value = item.find("value");
    if (key == item.end()) {
        engine::Log::Error("LM: " + at + ".key is missing; skipped");
        return std::nullopt;
    }
    if (value == item.end()) {
        engine::Log::Error("LM: " + at + ".value is missing; skipped");
        return std::nullopt;
    }
    if (!key->is_string()) {
        engine::Log::Error("LM: " + at + ".key " + Quoted(*key) + " is not a text; skipped");
        return std::nullopt;
    }
    if (!value->is_string()) {
        engine::Log::Error("LM: " + at + ".value " + Quoted(*value) + " is not a text; skipped");
        return std::nullopt;
    }
    std::optional<int> id = ParseId(key->get_ref<const std::string&>());
    if (!id) {
        engine::Log::Error("LM: " + at + ".key " + Quoted(*key) + " is not a decimal integer; skipped");
        return std::nullopt;
    }
    return std::make_pair(*id, value->get<std::string>());
}

}  // namespace

bool ParseTranslation(std::string_view text, const std::string& file, std::map<int, std::string>& into) {
    // With exceptions switched off, a syntax error yields a discarded value instead of a throw.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        engine::Log::Error("LM: " + file + " is not valid JSON");
        return false;
    }
    if (!root.is_object() || !root.contains("items")) {
        engine::Log::Error("LM: " + file + ": field 'items' is missing");
        return false;
    }
    const nlohmann::json& items = root["items"];
    if (!items.is_array()) {
        engine::Log::Error("LM: " + file + ": field 'items' is not an array");
        return false;
    }
    // Index of the first sound item for each id in this file. Skipped items are not entered, so a
    // later sound item can still supply their id.
    std::map<int, size_t> firstIndex;
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string at = file + ": items[" + std::to_string(i) + "]";
        auto item = ReadItem(items[i], at);
        if (!item) continue;
        auto [it, added] = firstIndex.try_emplace(item->first, i);
        if (!added) {
            engine::Log::Error("LM: " + at + ".key " + std::to_string(item->first) + " repeats items[" +
                               std::to_string(it->second) + "]; the first text is kept");
            continue;
        }
        // emplace leaves an existing entry alone, so an id the caller's map already held keeps its
        // old text, without a log line.
        into.emplace(item->first, std::move(item->second));
    }
    return true;
}
