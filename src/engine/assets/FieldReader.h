#pragma once
// The one reader of the game's JSON data: configurations, templates and animations.
// It reads an object field by field. A field that is missing (when required), of the
// wrong type or out of range is logged as "<file>: field '<path>' <problem>" and keeps
// the value it had, its default, so one bad value costs one field and a log line and
// never the asset. Every number is checked against its type (3e9 does not fit an int,
// 1e300 no float) and against the limits declared with its field; outside them it
// keeps its default, or is clamped where the limits say so. Keys nobody asked
// for are logged when the reader goes away: they are almost always typos that would
// otherwise fall back to a default without a word. Keys starting with '_' and "note"
// are comments for the people who edit the data.
//
// Values: bool, the integer types, float, std::string, Vec2 ([x, y]), Color
// ("#RRGGBB[AA]" or [r, g, b, a] in 0..255), std::vector and std::optional of those,
// records declared with a FieldTable, and any type with a FieldValue specialisation.
#include "engine/assets/FieldLimits.h"
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class FieldReader;
template <class T>
class FieldTable;

// Teaches the reader a value type of the caller's:
//   template <> struct FieldValue<MyType> {
//       static bool Read(FieldReader& r, const nlohmann::json& v, MyType& out, const std::string& path,
//                        const Limits& limits);
//   };
template <class T>
struct FieldValue;

template <class T>
concept CustomFieldValue = requires(FieldReader& r, const nlohmann::json& v, T& out, const std::string& path,
                                    const Limits& limits) {
    { FieldValue<T>::Read(r, v, out, path, limits) } -> std::convertible_to<bool>;
};

// A record whose fields are declared by `void DeclareFields(engine::FieldTable<T>&)`,
// found next to the record by argument-dependent lookup.
template <class T>
concept DeclaredRecord = std::is_class_v<T> && requires(FieldTable<T>& table) { DeclareFields(table); };

// One spelling of a value that the data names from a fixed list.
template <class E>
struct Choice {
    const char* name;
    E value;
};

class FieldReader {
public:
    // `file` names the asset in log lines; `path` is where the object sits in it.
    FieldReader(const nlohmann::json& object, std::string_view file, std::string path = {});
    ~FieldReader();
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    // A field the data must have; true when it was read into `out`.
    template <class T>
    bool Req(std::string_view key, T& out, const Limits& limits = {}) {
        const nlohmann::json* v = Need(key);
        return v && Read(*v, out, Path(key), limits);
    }
    // A field that may be left out (silently); true when it was there and read.
    template <class T>
    bool Opt(std::string_view key, T& out, const Limits& limits = {}) {
        const nlohmann::json* v = Find(key);
        return v && Read(*v, out, Path(key), limits);
    }
    // A field spelt as one of `choices`; true when it was there and one of them.
    template <class E>
    bool OptChoice(std::string_view key, E& out, std::initializer_list<Choice<E>> choices) {
        const nlohmann::json* v = Find(key);
        if (!v) return false;
        std::vector<const char*> names;
        for (const auto& c : choices) names.push_back(c.name);
        const int index = ChoiceIndex(*v, names, Path(key));
        if (index < 0) return false;
        out = (choices.begin() + index)->value;
        return true;
    }

    // Whether the object has the key; asking does not count as reading it.
    bool Has(std::string_view key) const;
    // The value of a key read by hand, or nullptr when it is absent; the key counts as read.
    const nlohmann::json* Find(std::string_view key);
    // The same for a key the data must have: a missing one is logged.
    const nlohmann::json* Need(std::string_view key);
    // Keys the object may carry that are read elsewhere, or ignored on purpose.
    void Known(std::initializer_list<std::string_view> keys);

    // False once anything of this object was logged as bad.
    bool Ok() const { return _ok; }
    const std::string& File() const { return _file; }
    // The path of a key of this object, or with no key the object's own path.
    std::string Path(std::string_view key = {}) const;
    // Logs a problem of a key of this object, or (BadAt) of a full path.
    void Bad(std::string_view key, std::string_view problem);
    void BadAt(std::string_view path, std::string_view problem);
    // Logs "has the wrong type (expected <expected>)".
    void WrongType(std::string_view path, std::string_view expected);

    // Reads any supported value `v` found at `path` into `out`, which keeps its value
    // when `v` is unusable.
    template <class T>
    bool Read(const nlohmann::json& v, T& out, const std::string& path, const Limits& limits = {});

    // `count` numbers (within [fewest, most]) into out[0..count), each a float within
    // `limits`; `expected` describes the shape for a log line. For FieldValue
    // specialisations of small vectors and colours.
    bool ReadFloats(const nlohmann::json& v, float* out, std::size_t fewest, std::size_t most, std::size_t& count,
                    const std::string& path, const Limits& limits, std::string_view expected);

private:
    template <class T>
    bool ReadRecord(const nlohmann::json& v, T& out, const std::string& path);
    template <class T>
    bool ReadList(const nlohmann::json& v, std::vector<T>& out, const std::string& path, const Limits& limits);

    bool ReadBool(const nlohmann::json& v, bool& out, const std::string& path);
    // Whole numbers of a type from `lowest` to `highest`; `out` holds the default on entry.
    bool ReadWhole(const nlohmann::json& v, long long& out, long long lowest, long long highest, const std::string& path,
                   const Limits& limits);
    bool ReadFloat(const nlohmann::json& v, float& out, const std::string& path, const Limits& limits);
    // `d` as a float within `limits` into `out` (a lone number, or one of a list).
    bool FitFloat(double d, float& out, const std::string& path, const Limits& limits, bool single);
    bool ReadText(const nlohmann::json& v, std::string& out, const std::string& path, const Limits& limits);
    bool ReadVec2(const nlohmann::json& v, Vec2& out, const std::string& path, const Limits& limits);
    bool ReadColor(const nlohmann::json& v, Color& out, const std::string& path);
    bool CheckCount(const nlohmann::json& v, const std::string& path, const Limits& limits);
    int ChoiceIndex(const nlohmann::json& v, const std::vector<const char*>& names, const std::string& path);

    const nlohmann::json& _object;
    std::string _file;
    std::string _path;
    std::vector<std::string> _read;
    bool _ok = true;
};

namespace field_detail {
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace field_detail

template <class T>
bool FieldReader::Read(const nlohmann::json& v, T& out, const std::string& path, const Limits& limits) {
    if constexpr (std::is_same_v<T, bool>) {
        return ReadBool(v, out, path);
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(sizeof(T) < sizeof(long long) || std::is_signed_v<T>, "whole numbers are read through long long");
        long long n = static_cast<long long>(out);
        if (!ReadWhole(v, n, std::numeric_limits<T>::min(), static_cast<long long>(std::numeric_limits<T>::max()), path,
                       limits))
            return false;
        out = static_cast<T>(n);
        return true;
    } else if constexpr (std::is_same_v<T, float>) {
        return ReadFloat(v, out, path, limits);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ReadText(v, out, path, limits);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return ReadVec2(v, out, path, limits);
    } else if constexpr (std::is_same_v<T, Color>) {
        return ReadColor(v, out, path);
    } else if constexpr (field_detail::IsVector<T>::value) {
        return ReadList(v, out, path, limits);
    } else if constexpr (field_detail::IsOptional<T>::value) {
        if (v.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type value = out.value_or(typename T::value_type{});
        if (!Read(v, value, path, limits)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (CustomFieldValue<T>) {
        return FieldValue<T>::Read(*this, v, out, path, limits);
    } else if constexpr (DeclaredRecord<T>) {
        return ReadRecord(v, out, path);
    } else {
        static_assert(sizeof(T) == 0, "FieldReader cannot read this type");
    }
}

template <class T>
bool FieldReader::ReadList(const nlohmann::json& v, std::vector<T>& out, const std::string& path, const Limits& limits) {
    if (!v.is_array()) return WrongType(path, "a list"), false;
    if (!CheckCount(v, path, limits)) return false;
    Limits each = limits;
    each.fewest = 0;
    each.most = std::numeric_limits<std::size_t>::max();
    // Names and records are a collection: a bad entry is logged and left out, and the
    // rest still counts. Numbers, points and colours stand by their position (a shape,
    // one value per slot), so one bad entry costs the whole list.
    constexpr bool positional = !(DeclaredRecord<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>);
    std::vector<T> items;
    items.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        T item{};
        if (Read(v[i], item, path + "[" + std::to_string(i) + "]", each)) items.push_back(std::move(item));
        else if (positional) return BadAt(path, "keeps its default: one of its entries cannot be read"), false;
    }
    if (items.size() < limits.fewest) {
        BadAt(path, "keeps its default: too few of its entries could be read");
        return false;
    }
    out = std::move(items);
    return true;
}

}  // namespace engine

// Records read themselves through their tables; the table needs the reader above.
#include "engine/assets/FieldTable.h"
