#include "game/progress/SaveReader.h"

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr auto kProtected = engine::PrefVariant::Protected;

// "12" -> 12; "012", "", "1x" and numbers past an int are no id.
std::optional<int> DecimalId(std::string_view text) {
    if (text.empty() || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    int id = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (ec != std::errc() || end != text.data() + text.size() || id < 0) return std::nullopt;
    return id;
}

}  // namespace

bool SaveReader::Has(const std::string& key) const { return _prefs && _prefs->HasKey(key, kProtected); }

long long SaveReader::Number(const std::string& key) const { return _prefs->GetInt64(key, 0, kProtected); }

int SaveReader::Int(const std::string& key, int whenMissing, int min, int max) const {
    if (!Has(key)) return whenMissing;
    max = std::max(min, max);
    const long long stored = Number(key);
    const long long value = std::clamp<long long>(stored, min, max);
    if (value != stored)
        engine::Log::Warning("save: '" + key + "' holds " + std::to_string(stored) + ", outside " +
                             std::to_string(min) + ".." + std::to_string(max) + "; read as " + std::to_string(value));
    return static_cast<int>(value);
}

void SaveReader::LogNotAMember(const std::string& key, long long number, std::string_view fallback) const {
    engine::Log::Warning("save: '" + key + "' holds " + std::to_string(number) + ", which names nothing; read as " +
                         std::string(fallback));
}

std::string SaveReader::Text(const std::string& key, const std::string& whenMissing) const {
    return Has(key) ? _prefs->GetString(key, "", kProtected) : whenMissing;
}

engine::DateTime SaveReader::Date(const std::string& key, const engine::DateTime& whenMissing) const {
    if (!Has(key)) return whenMissing;
    const engine::DateTime sentinel(1, engine::DateTimeKind::Unspecified);
    engine::DateTime d = _prefs->GetDate(key, sentinel, kProtected);
    if (!(d == sentinel)) return d;
    std::string text = _prefs->GetString(key, "", kProtected);
    if (text.empty()) return whenMissing;
    if (auto parsed = engine::DateTime::ParseIso(text)) return *parsed;
    return whenMissing;
}

std::vector<int> SaveReader::Ids(const std::string& prefix, int maxId) const {
    std::vector<int> ids;
    if (!_prefs) return ids;
    for (const std::string& key : _prefs->KeysWithPrefix(prefix, kProtected))
        if (auto id = DecimalId(std::string_view(key).substr(prefix.size())); id && *id <= maxId) ids.push_back(*id);
    std::sort(ids.begin(), ids.end());
    return ids;
}
