/*
 * Turns single JSON values into typed fields and logs the ones that do not fit. Req and Opt note
 * the key in _asked and pass the value to Read, which picks a converter here by the field's type.
 * A converter writes `out` only after its checks pass, so a false result leaves the caller's
 * default untouched. Leftover keys are reported on destruction, so a record must stay alive until
 * its last field has been asked for.
 */
#include "game/config/JsonRecord.h"

#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <climits>
#include <cmath>

// Keeps a reference to the JSON, not a copy: the object must outlive the record, whose destructor
// still reads it.
JsonRecord::JsonRecord(const nlohmann::json& object, std::string file, std::string path)
    : _object(object), _file(std::move(file)), _path(std::move(path)) {}

JsonRecord::~JsonRecord() {
    // items() would also walk an array, with its indices as keys, and report them as unknown
    // fields.
    if (!_object.is_object()) return;
    for (const auto& [key, value] : _object.items()) {
        if (!key.empty() && key.front() == '_') continue;
        if (std::find(_asked.begin(), _asked.end(), key) != _asked.end()) continue;
        engine::Log::Warning(_file + ": field '" + Path(key) + "' is not a known field and is ignored");
    }
}

std::string JsonRecord::Path(std::string_view key) const {
    // The root record has an empty path, so its keys get no leading dot; below it,
    // "LevelColors[2]" and "Range" give "LevelColors[2].Range".
    if (_path.empty()) return std::string(key);
    return _path + "." + std::string(key);
}

void JsonRecord::Problem(std::string_view path, std::string_view problem) const {
    engine::LogBadField(_file, path, problem);
}

void JsonRecord::WrongType(const std::string& path, const char* expected) const {
    Problem(path, std::string("has the wrong type (expected ") + expected + ")");
}

bool JsonRecord::ReadInt(const nlohmann::json& v, int& out, const std::string& path) const {
    if (v.is_number_integer()) {
        long long n = v.get<long long>();
        if (n < INT_MIN || n > INT_MAX) {
            Problem(path, "is out of range");
            return false;
        }
        out = static_cast<int>(n);
        return true;
    }
    // "3.0" is a whole number written the float way; anything with a fraction is not.
    if (v.is_number_float()) {
        double d = v.get<double>();
        // The bounds are tested before the cast because converting a double outside int's range is
        // undefined. 3.0 gives 3; 3.5 and 3e9 fall through to the wrong-type message.
        if (std::floor(d) == d && d >= INT_MIN && d <= INT_MAX) {
            out = static_cast<int>(d);
            return true;
        }
    }
    WrongType(path, "a whole number");
    return false;
}

bool JsonRecord::ReadFloat(const nlohmann::json& v, float& out, const std::string& path) const {
    if (!v.is_number()) {
        WrongType(path, "a number");
        return false;
    }
    out = v.get<float>();
    return true;
}

bool JsonRecord::ReadVec2(const nlohmann::json& v, engine::Vec2& out, const std::string& path) const {
    // The array test must come first: indexing a number or a text with [0] would throw.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
        WrongType(path, "[x, y]");
        return false;
    }
    out = {v[0].get<float>(), v[1].get<float>()};
    return true;
}

bool JsonRecord::ReadVector3(const nlohmann::json& v, Vector3& out, const std::string& path) const {
    bool ok = v.is_array() && (v.size() == 2 || v.size() == 3) &&
              std::all_of(v.begin(), v.end(), [](const nlohmann::json& e) { return e.is_number(); });
    if (!ok) {
        WrongType(path, "[x, y, z]");
        return false;
    }
    // Two numbers are enough: [4, 2] gives z = 0.
    out = {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.0f};
    return true;
}

bool JsonRecord::ReadColor(const nlohmann::json& v, engine::Color& out, const std::string& path) const {
    if (v.is_string()) {
        const std::string text = v.get<std::string>();
        // Parse twice with different fallbacks: a valid text gives the same colour both times.
        engine::Color a = engine::Color::FromHex(text.c_str(), {0, 0, 0, 0});
        engine::Color b = engine::Color::FromHex(text.c_str(), {1, 1, 1, 1});
        // A single parse could not tell a failure from a text that really spells the fallback
        // colour.
        if (a == b) {
            out = a;
            return true;
        }
    } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        bool ok = std::all_of(v.begin(), v.end(), [](const nlohmann::json& e) {
            return e.is_number_integer() && e.get<int>() >= 0 && e.get<int>() <= 255;
        });
        if (ok) {
            out = {static_cast<uint8_t>(v[0].get<int>()), static_cast<uint8_t>(v[1].get<int>()),
                   static_cast<uint8_t>(v[2].get<int>()), static_cast<uint8_t>(v.size() == 4 ? v[3].get<int>() : 255)};
            return true;
        }
    }
    WrongType(path, "\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] in 0..255");
    return false;
}

bool JsonRecord::ReadFloatColor(const nlohmann::json& v, FloatColor& out, const std::string& path) const {
    if (v.is_string()) {
        engine::Color c;
        if (!ReadColor(v, c, path)) return false;
        out = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
        return true;
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4) &&
        std::all_of(v.begin(), v.end(), [](const nlohmann::json& e) { return e.is_number(); })) {
        // The channels are taken as they stand, without a range check: [1, 1, 1] is white here,
        // while ReadColor takes it as nearly black.
        out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
        return true;
    }
    WrongType(path, "\"#RRGGBBAA\" or [r, g, b, a] in 0..1");
    return false;
}
