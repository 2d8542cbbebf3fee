/*
 * Converts save items to JSON text and back, and keeps items in a dictionary that remembers their
 * order. Reading is all or nothing: the first item that does not fit ends it with nullopt and a
 * reason made of the item's index, its key when known, and the wording from ValueFromJson.
 * CloudDictionary holds the items in a vector and maps each key to its position there, so lookup
 * is quick and the order of adding survives.
 */
#include "game/progress/cloud/SaveDataJSON.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace {

constexpr const char* kDateTime = "DateTime";

nlohmann::ordered_json ValueToJson(const SaveDataValue& value) {
    if (const int* i = std::get_if<int>(&value)) return *i;
    if (const std::string* s = std::get_if<std::string>(&value)) return *s;
    nlohmann::ordered_json date = nlohmann::ordered_json::object();
    // Whatever is neither int nor text is taken as a date-time; a further kind in SaveDataValue
    // needs its own branch above, or std::get throws here.
    date[kDateTime] = std::get<engine::DateTime>(value).ToIsoString();
    return date;
}

std::optional<SaveDataValue> ValueFromJson(const nlohmann::json& j, std::string& why) {
    // Only whole-number literals pass: 120 is accepted, while 120.0 and true fall through to the
    // last refusal.
    if (j.is_number_integer()) {
        // Positive numbers read as unsigned, the others as signed.
        const bool fits = j.is_number_unsigned()
                              ? j.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max())
                              : j.get<long long>() >= std::numeric_limits<int>::min();
        // Checked before narrowing: 2147483647 is kept, 2147483648 is refused instead of turning
        // negative.
        if (!fits) {
            why = "is a number outside the 32-bit range";
            return std::nullopt;
        }
        return SaveDataValue(static_cast<int>(j.get<long long>()));
    }
    if (j.is_string()) return SaveDataValue(j.get<std::string>());
    if (j.is_object() && j.contains(kDateTime) && j.at(kDateTime).is_string()) {
        if (auto date = engine::DateTime::ParseIso(j.at(kDateTime).get<std::string>())) return SaveDataValue(*date);
        why = "holds a date-time that does not read";
        return std::nullopt;
    }
    why = "is neither an int, a text nor a date-time";
    return std::nullopt;
}

}  // namespace

std::string SaveDataJSON::ToText() const {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const SaveDataItem& item : Items) {
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        entry["Key"] = item.Key;
        entry["Value"] = ValueToJson(item.Value);
        items.push_back(std::move(entry));
    }
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    doc["Items"] = std::move(items);
    // Gives one line without indentation and leaves non-ASCII text as UTF-8. With replace, invalid
    // UTF-8 in a text becomes the replacement character; the default handler would throw and lose
    // the whole save.
    return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<SaveDataJSON> SaveDataJSON::FromText(const std::string& text, std::string& why) {
    // The false turns exceptions off, so malformed text comes back as a discarded value.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        why = "the text is not JSON";
        return std::nullopt;
    }
    if (!doc.is_object() || !doc.contains("Items") || !doc.at("Items").is_array()) {
        why = "the record has no \"Items\" array";
        return std::nullopt;
    }
    SaveDataJSON record;
    const nlohmann::json& items = doc.at("Items");
    record.Items.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const nlohmann::json& item = items[i];
        // Counts from 0. A too large second item reads: item 1 ("gold_"): the value is a number
        // outside the 32-bit range.
        const std::string at = "item " + std::to_string(i);
        if (!item.is_object() || !item.contains("Key") || !item.at("Key").is_string()) {
            why = at + " has no text \"Key\"";
            return std::nullopt;
        }
        const std::string key = item.at("Key").get<std::string>();
        if (!item.contains("Value")) {
            why = at + " (\"" + key + "\") has no \"Value\"";
            return std::nullopt;
        }
        std::string wrong;
        std::optional<SaveDataValue> value = ValueFromJson(item.at("Value"), wrong);
        if (!value) {
            why = at + " (\"" + key + "\"): the value " + wrong;
            return std::nullopt;
        }
        // A repeated key is not refused here, so Items can hold it twice; CloudDictionary::Add is
        // what turns the second one away.
        record.Items.push_back({key, std::move(*value)});
    }
    return record;
}

bool CloudDictionary::Add(const std::string& key, SaveDataValue value) {
    if (_index.count(key)) return false;
    // The size before the push is the position the new item will get, so the index entry has to be
    // made first. Items are never removed singly, which keeps the positions right until Clear.
    _index.emplace(key, _items.size());
    _items.push_back({key, std::move(value)});
    return true;
}

const SaveDataValue* CloudDictionary::Find(const std::string& key) const {
    auto it = _index.find(key);
    // Points into the vector, so it holds only until the next Add or Clear: growing may move the
    // items.
    return it == _index.end() ? nullptr : &_items[it->second].Value;
}

void CloudDictionary::Clear() {
    _items.clear();
    _index.clear();
}

const char* KindName(const SaveDataValue& value) {
    if (std::holds_alternative<int>(value)) return "an int";
    if (std::holds_alternative<std::string>(value)) return "a text";
    return "a date-time";
}
