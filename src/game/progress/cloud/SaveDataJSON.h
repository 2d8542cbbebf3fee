#pragma once
// The cloud save record: the entries of the save store as a flat list of key-value
// items, as JSON text:
//   {"Items":[{"Key":"gold_","Value":120},{"Key":"nickname_","Value":"Ann"},
//             {"Key":"LAST_ENERGY_GIVE_TIME","Value":{"DateTime":"2026-05-01T10:00:00.0000000Z"}}]}
// An int is a JSON number, a text a JSON string, a date-time an object holding its
// round-trip "o" text, which keeps its UTC or local kind.
#include "engine/time/DateTime.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

using SaveDataValue = std::variant<int, std::string, engine::DateTime>;

struct SaveDataItem {
    std::string Key;
    SaveDataValue Value;
};

struct SaveDataJSON {
    std::vector<SaveDataItem> Items;

    std::string ToText() const;
    // nullopt when the text is not such a record; `why` then names the item and the
    // field that is wrong. Members it does not know are passed over.
    static std::optional<SaveDataJSON> FromText(const std::string& text, std::string& why);
};

// The save store's cloudDictionary: key -> value in the order the items were added,
// each key once.
class CloudDictionary {
public:
    // False (nothing added) when the key is already there.
    bool Add(const std::string& key, SaveDataValue value);
    const SaveDataValue* Find(const std::string& key) const;
    const std::vector<SaveDataItem>& Items() const { return _items; }
    size_t Size() const { return _items.size(); }
    void Clear();

private:
    std::vector<SaveDataItem> _items;
    std::unordered_map<std::string, size_t> _index;
};

// "an int", "a text", "a date-time": for log lines about a value of the wrong kind.
const char* KindName(const SaveDataValue& value);
