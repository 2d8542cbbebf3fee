#pragma once
// Reading the fields of a JSON asset or template component (skeletons, clips, the
// game's components): every bad field is logged with the file and a path to the
// field ("keys[2].pose.torso"), then skipped, so one typo costs one field and a log
// line rather than the whole asset.
#include "engine/assets/AssetStore.h"
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class FieldReader {
public:
    FieldReader(const nlohmann::json& obj, std::string_view file, std::string prefix = {})
        : _obj(obj), _file(file), _prefix(std::move(prefix)) {}

    bool Ok() const { return _ok; }
    bool Has(const char* key) const { return _obj.is_object() && _obj.contains(key); }
    const nlohmann::json& At(const char* key) const { return _obj.at(key); }
    std::string Path(std::string_view key) const { return _prefix.empty() ? std::string(key) : _prefix + "." + std::string(key); }
    std::string_view File() const { return _file; }

    void Bad(std::string_view key, std::string_view problem) {
        LogBadField(_file, Path(key), problem);
        _ok = false;
    }

    // Optional fields: absent keeps `out`; a wrong kind is logged and keeps `out`.
    bool Read(const char* key, float& out) { return ReadNumber(key, out); }
    bool Read(const char* key, int& out) {
        if (!Has(key)) return false;
        const auto& v = _obj[key];
        if (!v.is_number_integer()) return Bad(key, "must be a whole number"), false;
        out = v.get<int>();
        return true;
    }
    bool Read(const char* key, bool& out) {
        if (!Has(key)) return false;
        const auto& v = _obj[key];
        if (!v.is_boolean()) return Bad(key, "must be true or false"), false;
        out = v.get<bool>();
        return true;
    }
    bool Read(const char* key, std::string& out) {
        if (!Has(key)) return false;
        const auto& v = _obj[key];
        if (!v.is_string()) return Bad(key, "must be a string"), false;
        out = v.get<std::string>();
        return true;
    }
    bool ReadVec2(const char* key, Vec2& out) {
        if (!Has(key)) return false;
        if (!IsPair(_obj[key])) return Bad(key, "must be an array of two numbers"), false;
        out = ToVec2(_obj[key]);
        return true;
    }
    // Required string: missing or empty is logged.
    bool Require(const char* key, std::string& out) {
        if (!Has(key)) return Bad(key, "is missing"), false;
        if (!Read(key, out)) return false;
        if (out.empty()) return Bad(key, "must not be empty"), false;
        return true;
    }

    // Logs every key of the object that is not in `known`: a misspelt field would
    // otherwise fall back to its default without a word.
    void CheckKnown(std::initializer_list<std::string_view> known) {
        if (!_obj.is_object()) return;
        for (const auto& [k, v] : _obj.items()) {
            bool found = false;
            for (auto name : known) found = found || name == k;
            if (!found) Bad(k, "is not a known field");
        }
    }

    static bool IsPair(const nlohmann::json& v) {
        return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number();
    }
    static Vec2 ToVec2(const nlohmann::json& v) { return {v[0].get<float>(), v[1].get<float>()}; }

private:
    template <class T>
    bool ReadNumber(const char* key, T& out) {
        if (!Has(key)) return false;
        const auto& v = _obj[key];
        if (!v.is_number()) return Bad(key, "must be a number"), false;
        out = v.get<T>();
        return true;
    }

    const nlohmann::json& _obj;
    std::string_view _file;
    std::string _prefix;
    bool _ok = true;
};

}  // namespace engine
