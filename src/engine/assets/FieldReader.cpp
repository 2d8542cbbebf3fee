/*
 * Checks the fields of one JSON object as they are read and leaves the caller's value alone where
 * a field cannot be used. Req and Opt look a key up through Need or Find, which note it in _read;
 * the Read template then picks the function for the value's type. Problems with values go through
 * BadAt, which logs them and clears _ok, even for a number that is clamped and so still read. The
 * destructor compares the object's keys with _read, so every lookup or Known call has to come
 * before the reader goes away.
 */
#include "engine/assets/FieldReader.h"

#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// "" is a legal JSON key, and front() on it would be undefined, so emptiness is tested first.
bool IsComment(std::string_view key) { return (!key.empty() && key.front() == '_') || key == "note"; }

// A double the parser read from a literal past the largest one ("1e999").
std::string ValueText(double v) { return std::fabs(v) >= DBL_MAX ? "one too large to read" : NumberText(v); }

// Entries(3, 3) reads "3", Entries(2, 4) reads "2 to 4", and NonEmpty, which sets no upper count,
// reads "at least 1".
std::string EntriesText(const Limits& limits) {
    if (limits.fewest == limits.most) return std::to_string(limits.fewest);
    if (limits.most == std::numeric_limits<std::size_t>::max()) return "at least " + std::to_string(limits.fewest);
    return std::to_string(limits.fewest) + " to " + std::to_string(limits.most);
}

}  // namespace

// The object is held by reference and walked again in the destructor, so it must outlive the
// reader; a temporary would dangle.
FieldReader::FieldReader(const nlohmann::json& object, std::string_view file, std::string path)
    : _object(object), _file(file), _path(std::move(path)) {}

FieldReader::~FieldReader() {
    if (!_object.is_object()) return;
    for (const auto& [key, value] : _object.items()) {
        if (IsComment(key) || std::find(_read.begin(), _read.end(), key) != _read.end()) continue;
        // An unknown key is only a warning and does not go through BadAt: nobody could ask Ok()
        // any more at this point.
        Log::Warning(_file + ": field '" + Path(key) + "' is not a known field and is ignored");
    }
}

bool FieldReader::Has(std::string_view key) const { return _object.is_object() && _object.contains(key); }

const nlohmann::json* FieldReader::Find(std::string_view key) {
    // Noted before the lookup, whether or not the key is there. A field that is present but bad is
    // therefore logged once for its value and not again as unknown.
    _read.emplace_back(key);
    if (!_object.is_object()) return nullptr;
    auto it = _object.find(key);
    return it == _object.end() ? nullptr : &*it;
}

const nlohmann::json* FieldReader::Need(std::string_view key) {
    const nlohmann::json* v = Find(key);
    if (!v) Bad(key, "is missing");
    return v;
}

void FieldReader::Known(std::initializer_list<std::string_view> keys) {
    for (auto key : keys) _read.emplace_back(key);
}

std::string FieldReader::Path(std::string_view key) const {
    if (key.empty()) return _path;
    // With _path "items[2]", the key "size" becomes "items[2].size"; at the top level the key
    // stands alone.
    return _path.empty() ? std::string(key) : _path + "." + std::string(key);
}

void FieldReader::Bad(std::string_view key, std::string_view problem) { BadAt(Path(key), problem); }

void FieldReader::BadAt(std::string_view path, std::string_view problem) {
    LogBadField(_file, path, problem);
    // The one place that clears _ok, so a problem logged past this function would leave Ok() true.
    _ok = false;
}

void FieldReader::WrongType(std::string_view path, std::string_view expected) {
    BadAt(path, "has the wrong type (expected " + std::string(expected) + ")");
}

bool FieldReader::ReadBool(const nlohmann::json& v, bool& out, const std::string& path) {
    // WrongType returns nothing; the comma runs it first and then yields false. The readers below
    // use the same form.
    if (!v.is_boolean()) return WrongType(path, "true or false"), false;
    out = v.get<bool>();
    return true;
}

bool FieldReader::ReadWhole(const nlohmann::json& v, long long& out, long long lowest, long long highest,
                            const std::string& path, const Limits& limits) {
    // Reads `out` when called, so it must run before `out` is assigned, while that still holds the
    // default.
    auto keeps = [&out] { return "; it keeps its default " + std::to_string(out); };
    auto outOfType = [&](const std::string& value) {
        BadAt(path, "is out of range: it must be a whole number from " + std::to_string(lowest) + " to " +
                        std::to_string(highest) + ", not " + value + keeps());
        return false;
    };
    long long n = 0;
    // Must come before the is_number_integer test, which is true for unsigned numbers too: a value
    // above the long long range would turn negative there. For an int field, 3000000000 is
    // compared unsigned with 2147483647 and refused.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(highest)) return outOfType(std::to_string(u));
        n = static_cast<long long>(u);
    } else if (v.is_number_integer()) {
        n = v.get<long long>();
    } else if (v.is_number_float()) {
        // "3.0" is a whole number written the float way; anything with a fraction is not.
        const double d = v.get<double>();
        if (std::floor(d) != d) return WrongType(path, "a whole number"), false;
        if (d < static_cast<double>(lowest) || d > static_cast<double>(highest)) return outOfType(ValueText(d));
        n = static_cast<long long>(d);
    } else {
        return WrongType(path, "a whole number"), false;
    }
    // Matters for negative numbers: -1 for an unsigned type is below its lowest, 0. The unsigned
    // branch has only compared the upper end.
    if (n < lowest || n > highest) return outOfType(std::to_string(n));
    const double value = static_cast<double>(n);
    if (!limits.Allows(value)) {
        if (!limits.clamp) {
            BadAt(path, "is out of range: it must be " + limits.RangeText() + ", not " + std::to_string(n) + keeps());
            return false;
        }
        // Fractional limits round inwards so that the result stays in range: between 0.5 and 9.5,
        // 0 becomes 1 and 12 becomes 9.
        n = static_cast<long long>(value < limits.lowest ? std::ceil(limits.lowest) : std::floor(limits.highest));
        BadAt(path, "is out of range: it must be " + limits.RangeText() + ", not " + NumberText(value) +
                        "; it is clamped to " + std::to_string(n));
    }
    out = n;
    return true;
}

bool FieldReader::ReadFloat(const nlohmann::json& v, float& out, const std::string& path, const Limits& limits) {
    if (!v.is_number()) return WrongType(path, "a number"), false;
    return FitFloat(v.get<double>(), out, path, limits, true);
}

bool FieldReader::FitFloat(double d, float& out, const std::string& path, const Limits& limits, bool single) {
    // Built only for a log line: most numbers are fine.
    auto must = [single] {
        return std::string(single ? "is out of range: it must be " : "is out of range: each number must be ");
    };
    // For one number of a list, `out` is a slot in the temporary vector of ReadFloats and holds 0,
    // not the default, so no value is named.
    auto keeps = [single, &out] {
        return single ? "; it keeps its default " + NumberText(out) : std::string("; it keeps its default");
    };
    // Written as a negated <= so that NaN fails as well. It has to precede the cast, because
    // converting a double beyond the float range is undefined.
    if (!(std::fabs(d) <= FLT_MAX)) {
        BadAt(path, must() + "a number within ±" + NumberText(FLT_MAX) + ", not " + ValueText(d) + keeps());
        return false;
    }
    // The limits judge the float the game will use, not the double in the file.
    float f = static_cast<float>(d);
    // With a highest of 1, 1.00000001 in the file has already become 1.0f here and is allowed.
    if (!limits.Allows(f)) {
        if (!limits.clamp) {
            BadAt(path, must() + limits.RangeText() + ", not " + NumberText(f) + keeps());
            return false;
        }
        const float clamped = static_cast<float>(limits.Clamp(f));
        BadAt(path,
              must() + limits.RangeText() + ", not " + NumberText(f) + "; it is clamped to " + NumberText(clamped));
        f = clamped;
    }
    out = f;
    return true;
}

bool FieldReader::ReadFloats(const nlohmann::json& v, float* out, std::size_t fewest, std::size_t most,
                             std::size_t& count, const std::string& path, const Limits& limits,
                             std::string_view expected) {
    if (!v.is_array() || v.size() < fewest || v.size() > most ||
        !std::all_of(v.begin(), v.end(), [](const nlohmann::json& e) { return e.is_number(); }))
        return WrongType(path, expected), false;
    // Collected aside and copied only when every number fits, so a bad last number cannot leave
    // `out` half written. The caller's array needs room for `most` floats.
    std::vector<float> values(v.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        if (!FitFloat(v[i].get<double>(), values[i], path, limits, false)) return false;
    std::copy(values.begin(), values.end(), out);
    count = values.size();
    return true;
}

bool FieldReader::ReadText(const nlohmann::json& v, std::string& out, const std::string& path, const Limits& limits) {
    if (!v.is_string()) return WrongType(path, "a text"), false;
    const auto& text = v.get_ref<const std::string&>();
    if (limits.nonEmpty && text.empty()) return BadAt(path, "must not be empty"), false;
    out = text;
    return true;
}

bool FieldReader::ReadVec2(const nlohmann::json& v, Vec2& out, const std::string& path, const Limits& limits) {
    float xy[2] = {out.x, out.y};
    std::size_t count = 0;
    if (!ReadFloats(v, xy, 2, 2, count, path, limits, "[x, y]")) return false;
    // Equal ends pass: [3, 3] is a valid span, [5, 2] is not. Clamping has already happened, so
    // the order is judged on the clamped values.
    if (limits.ordered && xy[0] > xy[1]) {
        BadAt(path, "runs backwards, from " + NumberText(xy[0]) + " down to " + NumberText(xy[1]) +
                        "; it keeps its default");
        return false;
    }
    out = {xy[0], xy[1]};
    return true;
}

bool FieldReader::ReadColor(const nlohmann::json& v, Color& out, const std::string& path) {
    if (v.is_string()) {
        const std::string& text = v.get_ref<const std::string&>();
        // Parsed with two fallbacks: only a valid text gives the same colour both times.
        const Color a = Color::FromHex(text.c_str(), {0, 0, 0, 0});
        if (a == Color::FromHex(text.c_str(), {1, 1, 1, 1})) {
            out = a;
            return true;
        }
    } else if (v.is_array() && (v.size() == 3 || v.size() == 4) &&
               std::all_of(v.begin(), v.end(), [](const nlohmann::json& e) {
                   // Channels must be written as whole numbers: 255.0 parses as a float and is
                   // refused, unlike in ReadWhole. The range test here is what keeps the narrowing
                   // to uint8_t below from wrapping.
                   return e.is_number_integer() && e.get<long long>() >= 0 && e.get<long long>() <= 255;
               })) {
        auto channel = [&v](std::size_t i) { return static_cast<uint8_t>(v[i].get<int>()); };
        out = {channel(0), channel(1), channel(2), v.size() == 4 ? channel(3) : uint8_t{255}};
        return true;
    }
    WrongType(path, "\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] in 0..255");
    return false;
}

// Expects an array, which ReadList makes sure of first: size() of a lone number is 1 and could
// pass. ReadList compares with `fewest` again afterwards, since entries that cannot be read may
// have been dropped.
bool FieldReader::CheckCount(const nlohmann::json& v, const std::string& path, const Limits& limits) {
    if (v.size() >= limits.fewest && v.size() <= limits.most) return true;
    BadAt(path, "has " + std::to_string(v.size()) + " entries; it must have " + EntriesText(limits) +
                    ", so it keeps its default");
    return false;
}

// Returns the position in `names`, which OptChoice uses as the position in its choices, so both
// must keep the same order. The text for the log grows during the search and is complete only when
// nothing matched. A value that is not a string matches nothing and gets the same message and -1.
int FieldReader::ChoiceIndex(const nlohmann::json& v, const std::vector<const char*>& names, const std::string& path) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (v.is_string() && v.get_ref<const std::string&>() == names[i]) return static_cast<int>(i);
        list += (i ? ", \"" : "\"") + std::string(names[i]) + "\"";
    }
    BadAt(path, "must be one of " + list);
    return -1;
}

}  // namespace engine
