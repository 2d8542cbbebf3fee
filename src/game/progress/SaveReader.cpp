/*
 * Turns one saved entry at a time into a value the game can use, from whichever source the reader
 * was built on: the preference store or a cloud record. The typed reads first ask Has, then fetch
 * the raw value and check its kind or range. What happens to a bad value depends on the source:
 * the store's is logged and replaced, while the record's goes to Fail and the read still returns
 * something. Group loaders can therefore run to their end, and the caller must check Failed()
 * before it uses what they filled in.
 */
#include "game/progress/SaveReader.h"

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

constexpr auto kProtected = engine::PrefVariant::Protected;

// "12" -> 12; "012", "", "1x" and numbers past an int are no id.
std::optional<int> DecimalId(std::string_view text) {
    // Refusing leading zeros gives each id one spelling, so "7" and "07" cannot both yield 7.
    if (text.empty() || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    int id = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // Parsing must use up the whole text: for "1x" from_chars succeeds with 1 but stops at the x,
    // so the end check refuses it.
    if (ec != std::errc() || end != text.data() + text.size() || id < 0) return std::nullopt;
    return id;
}

}  // namespace

bool SaveReader::Has(const std::string& key) const {
    if (_record) return _record->Find(key) != nullptr;
    return _prefs && _prefs->HasKey(key, kProtected);
}

const SaveDataValue* SaveReader::Value(const std::string& key) const { return _record ? _record->Find(key) : nullptr; }

// Needs a store, so it is called only after Has found the key there. The 64-bit read lets a number
// past an int reach the range check: 3000000000 is clamped to 2147483647 instead of wrapping.
long long SaveReader::StoredNumber(const std::string& key) const { return _prefs->GetInt64(key, 0, kProtected); }

// Outside a NeedAll guard the count is 0 and a missing entry is no fault.
bool SaveReader::Missing(const std::string& key) const {
    if (!_record || _needed == 0 || Has(key)) return false;
    Fail(key, "is missing");
    return true;
}

void SaveReader::Fail(const std::string& key, const std::string& what) const {
    // Later faults are dropped, so the reported key is the first one met in reading order.
    if (_failure.empty()) _failure = "\"" + key + "\" " + what;
}

int SaveReader::OutOfRange(const std::string& key, long long value, int min, int max) const {
    const std::string range = std::to_string(min) + ".." + std::to_string(max);
    if (_record) {
        Fail(key, "is " + std::to_string(value) + ", outside " + range);
        return static_cast<int>(std::clamp<long long>(value, min, max));
    }
    const int clamped = static_cast<int>(std::clamp<long long>(value, min, max));
    engine::Log::Warning("save: '" + key + "' holds " + std::to_string(value) + ", outside " + range + "; read as " +
                         std::to_string(clamped));
    return clamped;
}

void SaveReader::NamesNothing(const std::string& key, long long number, std::string_view fallback) const {
    if (_record) {
        Fail(key, "holds " + std::to_string(number) + ", which names nothing");
        return;
    }
    engine::Log::Warning("save: '" + key + "' holds " + std::to_string(number) + ", which names nothing; read as " +
                         std::string(fallback));
}

int SaveReader::Int(const std::string& key, int whenMissing, int min, int max) const {
    if (!Has(key)) {
        Missing(key);
        return whenMissing;
    }
    // std::clamp is undefined when max is below min; 0..-1 becomes 0..0 here.
    max = std::max(min, max);
    long long value = 0;
    if (_record) {
        const int* stored = std::get_if<int>(Value(key));
        if (!stored) {
            Fail(key, std::string("is ") + KindName(*Value(key)) + ", not an int");
            return whenMissing;
        }
        value = *stored;
    } else {
        value = StoredNumber(key);
    }
    if (value < min || value > max) return OutOfRange(key, value, min, max);
    return static_cast<int>(value);
}

std::string SaveReader::Text(const std::string& key, const std::string& whenMissing) const {
    if (!Has(key)) {
        Missing(key);
        return whenMissing;
    }
    if (!_record) return _prefs->GetString(key, "", kProtected);
    const std::string* value = std::get_if<std::string>(Value(key));
    if (!value) {
        Fail(key, std::string("is ") + KindName(*Value(key)) + ", not a text");
        return whenMissing;
    }
    if (value->size() > kMaxTextBytes) Fail(key, "is longer than " + std::to_string(kMaxTextBytes) + " bytes");
    return *value;
}

engine::DateTime SaveReader::Date(const std::string& key, const engine::DateTime& whenMissing) const {
    if (!Has(key)) {
        Missing(key);
        return whenMissing;
    }
    if (_record) {
        const engine::DateTime* value = std::get_if<engine::DateTime>(Value(key));
        if (value) return *value;
        Fail(key, std::string("is ") + KindName(*Value(key)) + ", not a date-time");
        return whenMissing;
    }
    // Getting the sentinel back means the key holds no date entry, so the same key is then tried
    // as text.
    const engine::DateTime sentinel(1, engine::DateTimeKind::Unspecified);
    engine::DateTime d = _prefs->GetDate(key, sentinel, kProtected);
    if (!(d == sentinel)) return d;
    std::string text = _prefs->GetString(key, "", kProtected);
    if (text.empty()) return whenMissing;
    if (auto parsed = engine::DateTime::ParseIso(text)) return *parsed;
    return whenMissing;
}

std::vector<int> SaveReader::Ids(const std::string& prefix, int maxId) const {
    std::vector<std::string> keys;
    if (_record) {
        for (const SaveDataItem& item : _record->Items())
            if (item.Key.starts_with(prefix)) keys.push_back(item.Key);
    } else if (_prefs) {
        keys = _prefs->KeysWithPrefix(prefix, kProtected);
    }
    std::vector<int> ids;
    for (const std::string& key : keys)
        if (auto id = DecimalId(std::string_view(key).substr(prefix.size())); id && *id <= maxId) ids.push_back(*id);
    // Ids are sorted as numbers, since in key order "10" would come before "2".
    std::sort(ids.begin(), ids.end());
    return ids;
}
