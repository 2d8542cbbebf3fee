#pragma once
// How the tuning data spells the game's own value types: an enumeration by member
// name (or number), a Vector3 as [x, y] or [x, y, z], a FloatColor as "#RRGGBB[AA]" or
// [r, g, b, a] in 0..1. Included by every file that declares a config's fields.
#include "engine/assets/FieldReader.h"
#include "game/config/EnumNames.h"
#include "game/config/FloatColor.h"
#include "game/config/Vector3.h"

namespace engine {

template <NamedEnum E>
struct FieldValue<E> {
    static bool Read(FieldReader& r, const nlohmann::json& v, E& out, const std::string& path, const Limits&) {
        std::optional<E> value;
        if (v.is_string()) value = EnumFromName<E>(v.get_ref<const std::string&>());
        else if (v.is_number_integer()) value = EnumFromInt<E>(v.get<long long>());
        else return r.WrongType(path, "a member name"), false;
        if (!value) return r.BadAt(path, "has an unknown value " + v.dump()), false;
        out = *value;
        return true;
    }
};

template <>
struct FieldValue<Vector3> {
    static bool Read(FieldReader& r, const nlohmann::json& v, Vector3& out, const std::string& path,
                     const Limits& limits) {
        float xyz[3] = {out.x, out.y, 0.0f};
        std::size_t count = 0;
        if (!r.ReadFloats(v, xyz, 2, 3, count, path, limits, "[x, y, z]")) return false;
        out = {xyz[0], xyz[1], xyz[2]};
        return true;
    }
};

template <>
struct FieldValue<FloatColor> {
    static bool Read(FieldReader& r, const nlohmann::json& v, FloatColor& out, const std::string& path, const Limits&) {
        if (v.is_string()) {
            Color c;
            if (!r.Read(v, c, path)) return false;
            out = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
            return true;
        }
        float rgba[4] = {out.r, out.g, out.b, 1.0f};
        std::size_t count = 0;
        if (!r.ReadFloats(v, rgba, 3, 4, count, path, {}, "\"#RRGGBBAA\" or [r, g, b, a] in 0..1")) return false;
        out = {rgba[0], rgba[1], rgba[2], rgba[3]};
        return true;
    }
};

}  // namespace engine
