#include "game/progress/SaveReader.h"

#include "engine/prefs/PreferenceStore.h"

namespace {
constexpr auto kProtected = engine::PrefVariant::Protected;
}  // namespace

bool SaveReader::Has(const std::string& key) const {
    if (_record) return _record->Find(key) != nullptr;
    return _prefs && _prefs->HasKey(key, kProtected);
}

const SaveDataValue* SaveReader::Value(const std::string& key) const { return _record ? _record->Find(key) : nullptr; }

bool SaveReader::Missing(const std::string& key) const {
    if (!_record || _needed == 0 || Has(key)) return false;
    Fail(key, "is missing");
    return true;
}

void SaveReader::Fail(const std::string& key, const std::string& what) const {
    if (_failure.empty()) _failure = "\"" + key + "\" " + what;
}

int SaveReader::Int(const std::string& key, int whenMissing, int min, int max) const {
    if (!Has(key)) {
        Missing(key);
        return whenMissing;
    }
    if (!_record) return _prefs->GetInt(key, 0, kProtected);
    const int* value = std::get_if<int>(Value(key));
    if (!value) {
        Fail(key, std::string("is ") + KindName(*Value(key)) + ", not an int");
        return whenMissing;
    }
    if (*value < min || *value > max)
        Fail(key, "is " + std::to_string(*value) + ", outside " + std::to_string(min) + ".." + std::to_string(max));
    return *value;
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
    const engine::DateTime sentinel(1, engine::DateTimeKind::Unspecified);
    engine::DateTime d = _prefs->GetDate(key, sentinel, kProtected);
    if (!(d == sentinel)) return d;
    std::string text = _prefs->GetString(key, "", kProtected);
    if (text.empty()) return whenMissing;
    if (auto parsed = engine::DateTime::ParseIso(text)) return *parsed;
    return whenMissing;
}
