/*
 * Checks the kind of each JSON value before converting it, so the caller's variable is written
 * only when the value fits. Failures go through Bad, which logs them and makes Ok() false for
 * good; an absent key is silent and leaves both the variable and Ok() alone.
 */
#pragma once
// Reads the optional fields of one component description in a template, logging
// each bad one as "<file>: field '<Type>.<key>' ..." and keeping the default, so a
// typo costs one field and a log line. Shared by every module that registers
// template components.
#include "engine/assets/AssetStore.h"
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Keeps references to the JSON and the file name and a bare pointer to the type name, so all three
// must outlive this object. Do not pass temporaries.
class ComponentFields {
public:
    ComponentFields(const nlohmann::json& data, const std::string& file, const char* type)
        : _data(data), _file(file), _type(type) {}

    bool Ok() const { return _ok; }
    bool Has(const char* key) const { return _data.contains(key); }
    // The key must be present, so check Has first: a const JSON object cannot add a missing key,
    // and the lookup is then undefined.
    const nlohmann::json& Raw(const char* key) const { return _data[key]; }
    const std::string& File() const { return _file; }

    template <class T>
    void Read(const char* key, T& out) {
        // contains() is also false when the data is not an object, so such data reads as having no
        // fields.
        if (!_data.contains(key)) return;
        const auto& v = _data[key];
        bool kindOk;
        // bool is tested first because it is an arithmetic type too, and `true` would otherwise be
        // refused as not a number. A fraction read into an int passes and is cut off: 2.7 gives 2.
        if constexpr (std::is_same_v<T, bool>) kindOk = v.is_boolean();
        else if constexpr (std::is_arithmetic_v<T>) kindOk = v.is_number();
        else kindOk = v.is_string();
        if (!kindOk) return Bad(key, "has the wrong type");
        out = v.template get<T>();
    }

    void ReadVec2(const char* key, Vec2& out) {
        if (!_data.contains(key)) return;
        const auto& v = _data[key];
        if (!IsNumbers(v, 2)) return Bad(key, "must be an array of two numbers");
        out = {v[0].get<float>(), v[1].get<float>()};
    }

    // [x, y], or one number for the component along `axisIfNumber` (0 x, 1 y).
    void ReadVec2OrNumber(const char* key, Vec2& out, int axisIfNumber) {
        if (!_data.contains(key)) return;
        const auto& v = _data[key];
        // With axis 1, the value 0.5 sets y to 0.5 and leaves x at its default.
        if (v.is_number()) {
            (axisIfNumber == 0 ? out.x : out.y) = v.get<float>();
            return;
        }
        ReadVec2(key, out);
    }

    void ReadColor(const char* key, Color& out) {
        if (!_data.contains(key)) return;
        const auto& v = _data[key];
        if (!v.is_string() || !IsHexColor(v.get<std::string>())) return Bad(key, "must be \"#RRGGBB\" or \"#RRGGBBAA\"");
        out = Color::FromHex(v.get<std::string>().c_str());
    }

    void ReadPoints(const char* key, std::vector<Vec2>& out) {
        if (!_data.contains(key)) return;
        const auto& v = _data[key];
        if (!v.is_array()) return Bad(key, "must be an array of [x, y] points");
        // Collected apart, so a bad point halfway through leaves `out` untouched. An empty array
        // is accepted and empties the list.
        std::vector<Vec2> pts;
        for (const auto& p : v) {
            if (!IsNumbers(p, 2)) return Bad(key, "must be an array of [x, y] points");
            pts.push_back({p[0].get<float>(), p[1].get<float>()});
        }
        out = std::move(pts);
    }

    // A name out of a fixed list.
    template <class E>
    void ReadEnum(const char* key, E& out, std::initializer_list<std::pair<const char*, E>> names) {
        if (!_data.contains(key)) return;
        const auto& v = _data[key];
        std::string choices;
        // The list of choices grows while searching and is used only if nothing matches: "box" and
        // "circle" give must be one of "box", "circle". A value that is not a string ends in the
        // same message.
        for (auto& [n, e] : names) {
            if (v.is_string() && v.get<std::string>() == n) {
                out = e;
                return;
            }
            choices += choices.empty() ? std::string("\"") + n + "\"" : std::string(", \"") + n + "\"";
        }
        Bad(key, ("must be one of " + choices).c_str());
    }

    void Bad(const char* key, const char* problem) {
        LogBadField(_file, std::string(_type) + "." + key, problem);
        _ok = false;
    }

    // The length must match exactly, so [1, 2, 3] is refused where two numbers are wanted.
    static bool IsNumbers(const nlohmann::json& v, size_t n) {
        if (!v.is_array() || v.size() != n) return false;
        for (const auto& e : v)
            if (!e.is_number()) return false;
        return true;
    }
    static bool IsHexColor(const std::string& s) {
        // Seven characters are # and six digits; nine add two digits of alpha.
        if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return false;
        for (size_t i = 1; i < s.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
        return true;
    }

private:
    const nlohmann::json& _data;
    const std::string& _file;
    const char* _type;
    bool _ok = true;
};

}  // namespace engine
