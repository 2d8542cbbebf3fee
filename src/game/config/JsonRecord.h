#pragma once
// Reading the tuning assets. A JsonRecord wraps one JSON object of a config file and
// fills a record field by field: a field that is missing or of the wrong shape is
// logged with the file and its full path ("ThrowObjects[3].TotalDamage.BaseStat")
// and the record keeps its default, so one bad value never stops the game. Keys
// that no reader asked for are logged as well: they are almost always typos that
// would otherwise silently fall back to a default. Keys starting with '_' are
// comments for the designers and are skipped.
//
// Supported field types: bool, int, float, std::string, every NamedEnum (by member
// name or number), engine::Vec2 ([x, y]), Vector3 ([x, y, z]), engine::Color and
// FloatColor ("#RRGGBB[AA]" or [r, g, b, a]), std::vector and std::optional of
// those, and any record type with a `void ReadRecord(JsonRecord&, T&)` overload.
#include "engine/core/Math.h"
#include "game/config/EnumNames.h"
#include "game/config/FloatColor.h"
#include "game/config/Vector3.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class JsonRecord;

template <class T>
concept JsonReadableRecord = requires(JsonRecord& r, T& t) { ReadRecord(r, t); };

template <class T>
struct IsStdVector : std::false_type {};
template <class T>
struct IsStdVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsStdOptional : std::false_type {};
template <class T>
struct IsStdOptional<std::optional<T>> : std::true_type {};

class JsonRecord {
public:
    // `file` names the asset in log lines; `path` is where this object sits in it.
    JsonRecord(const nlohmann::json& object, std::string file, std::string path = {});
    ~JsonRecord();
    JsonRecord(const JsonRecord&) = delete;
    JsonRecord& operator=(const JsonRecord&) = delete;

    // A field the data must have. Returns false (after logging) when it is missing
    // or unreadable; `out` then keeps its value.
    template <class T>
    bool Req(const char* key, T& out) {
        _asked.emplace_back(key);
        if (!_object.contains(key)) {
            Problem(Path(key), "is missing");
            return false;
        }
        return Read(_object.at(key), out, Path(key));
    }

    // A field that may be left out (it then keeps its default without a log line).
    template <class T>
    bool Opt(const char* key, T& out) {
        _asked.emplace_back(key);
        if (!_object.contains(key)) return true;
        return Read(_object.at(key), out, Path(key));
    }

    // An int field whose values are the members of E; the data may spell them by name.
    template <NamedEnum E>
    bool ReqEnumInt(const char* key, int& out) {
        E value{};
        if (!Req(key, value)) return false;
        out = static_cast<int>(value);
        return true;
    }

    // A list of objects whose elements need more than ReadRecord (for example the
    // records read before them): readItem(JsonRecord&, T&) fills each element.
    template <class T, class F>
    bool ReqList(const char* key, std::vector<T>& out, F&& readItem) {
        _asked.emplace_back(key);
        if (!_object.contains(key)) {
            Problem(Path(key), "is missing");
            return false;
        }
        const nlohmann::json& v = _object.at(key);
        const std::string path = Path(key);
        if (!v.is_array()) return WrongType(path, "a list"), false;
        std::vector<T> items;
        for (size_t i = 0; i < v.size(); ++i) {
            const std::string itemPath = path + "[" + std::to_string(i) + "]";
            if (!v[i].is_object()) {
                WrongType(itemPath, "an object");
                continue;
            }
            T item{};
            {
                JsonRecord sub(v[i], _file, itemPath);
                readItem(sub, item);
            }
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    }

    const std::string& File() const { return _file; }
    std::string Path(std::string_view key) const;
    // Logs "<file>: field '<path>' <problem>".
    void Problem(std::string_view path, std::string_view problem) const;

    // Reads any supported value `v` found at `path` into `out`.
    template <class T>
    bool Read(const nlohmann::json& v, T& out, const std::string& path) const;

private:
    bool ReadInt(const nlohmann::json& v, int& out, const std::string& path) const;
    bool ReadFloat(const nlohmann::json& v, float& out, const std::string& path) const;
    bool ReadVec2(const nlohmann::json& v, engine::Vec2& out, const std::string& path) const;
    bool ReadVector3(const nlohmann::json& v, Vector3& out, const std::string& path) const;
    bool ReadColor(const nlohmann::json& v, engine::Color& out, const std::string& path) const;
    bool ReadFloatColor(const nlohmann::json& v, FloatColor& out, const std::string& path) const;
    void WrongType(const std::string& path, const char* expected) const;

    const nlohmann::json& _object;
    std::string _file;
    std::string _path;
    std::vector<std::string> _asked;
};

template <class T>
bool JsonRecord::Read(const nlohmann::json& v, T& out, const std::string& path) const {
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) return WrongType(path, "true or false"), false;
        out = v.get<bool>();
        return true;
    } else if constexpr (std::is_same_v<T, int>) {
        return ReadInt(v, out, path);
    } else if constexpr (std::is_same_v<T, float>) {
        return ReadFloat(v, out, path);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) return WrongType(path, "a text"), false;
        out = v.get<std::string>();
        return true;
    } else if constexpr (NamedEnum<T>) {
        std::optional<T> value;
        if (v.is_string()) {
            value = EnumFromName<T>(v.get<std::string>());
        } else if (v.is_number_integer()) {
            value = EnumFromInt<T>(v.get<long long>());
        } else {
            return WrongType(path, "a member name"), false;
        }
        if (!value) {
            Problem(path, "has an unknown value " + v.dump());
            return false;
        }
        out = *value;
        return true;
    } else if constexpr (std::is_same_v<T, engine::Vec2>) {
        return ReadVec2(v, out, path);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return ReadVector3(v, out, path);
    } else if constexpr (std::is_same_v<T, engine::Color>) {
        return ReadColor(v, out, path);
    } else if constexpr (std::is_same_v<T, FloatColor>) {
        return ReadFloatColor(v, out, path);
    } else if constexpr (IsStdVector<T>::value) {
        if (!v.is_array()) return WrongType(path, "a list"), false;
        T items;
        for (size_t i = 0; i < v.size(); ++i) {
            typename T::value_type item{};
            // A bad element is logged and left out; the rest of the list still counts.
            if (Read(v[i], item, path + "[" + std::to_string(i) + "]")) items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    } else if constexpr (IsStdOptional<T>::value) {
        if (v.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type value{};
        if (!Read(v, value, path)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (JsonReadableRecord<T>) {
        if (!v.is_object()) return WrongType(path, "an object"), false;
        T record{};
        {
            JsonRecord sub(v, _file, path);
            ReadRecord(sub, record);
        }
        out = std::move(record);
        return true;
    } else {
        static_assert(sizeof(T) == 0, "JsonRecord cannot read this type");
    }
}
