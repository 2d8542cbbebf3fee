#pragma once
// What a field of the data may hold beyond its type, declared with the field: a
// number's range, a list's length, the order of a [from, to] span, a text that must
// not be empty, and the kind of asset a name or an id refers to. The field reader
// checks them as it reads; the asset validator walks the same declarations for the
// references.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace engine {

// What a text (or a text id) names; the asset validator checks that it exists.
enum class AssetRef : uint8_t { None, Sprite, Template, Sound, TextId };

struct Limits {
    double lowest = -std::numeric_limits<double>::infinity();
    double highest = std::numeric_limits<double>::infinity();
    bool aboveLowest = false;  // lowest itself is out
    bool clamp = false;        // a number out of range is clamped; otherwise its field keeps its default
    std::size_t fewest = 0;    // entries of a list
    std::size_t most = std::numeric_limits<std::size_t>::max();
    bool ordered = false;   // a [from, to] span may not run backwards
    bool nonEmpty = false;  // a text must hold something (a list: see fewest)
    AssetRef ref = AssetRef::None;

    // For closed ranges only: the nearest end is what a clamped number takes.
    constexpr Limits Clamped() const {
        Limits l = *this;
        l.clamp = true;
        return l;
    }
    constexpr Limits Ordered() const {
        Limits l = *this;
        l.ordered = true;
        return l;
    }
    // An asset name that may be left empty: it then refers to nothing.
    constexpr Limits OrNone() const {
        Limits l = *this;
        l.nonEmpty = false;
        l.fewest = 0;
        return l;
    }
    constexpr Limits Entries(std::size_t least, std::size_t atMost) const {
        Limits l = *this;
        l.fewest = least;
        l.most = atMost;
        return l;
    }

    bool Allows(double v) const { return (aboveLowest ? v > lowest : v >= lowest) && v <= highest; }
    double Clamp(double v) const { return v < lowest ? lowest : v > highest ? highest : v; }
    // "above 0", "at least 1", "at most 9", "from 0 to 100".
    std::string RangeText() const;
};

constexpr Limits AtLeast(double v) {
    Limits l;
    l.lowest = v;
    return l;
}
constexpr Limits Above(double v) {
    Limits l = AtLeast(v);
    l.aboveLowest = true;
    return l;
}
constexpr Limits Between(double lowest, double highest) {
    Limits l = AtLeast(lowest);
    l.highest = highest;
    return l;
}
constexpr Limits Entries(std::size_t least, std::size_t atMost) { return Limits{}.Entries(least, atMost); }
// A [from, to] pair that may not run backwards.
constexpr Limits Span() { return Limits{}.Ordered(); }
// A text, or a list, that must hold something.
constexpr Limits NonEmpty() {
    Limits l;
    l.nonEmpty = true;
    l.fewest = 1;
    return l;
}
// Names of assets: sprites and templates must be named; an empty sound is silence.
constexpr Limits SpriteName() {
    Limits l = NonEmpty();
    l.ref = AssetRef::Sprite;
    return l;
}
constexpr Limits TemplateName() {
    Limits l = NonEmpty();
    l.ref = AssetRef::Template;
    return l;
}
constexpr Limits SoundName() {
    Limits l;
    l.ref = AssetRef::Sound;
    return l;
}
// A text id, which lies in the id range of its kind of entry.
constexpr Limits TextId(int lowest, int highest) {
    Limits l = Between(lowest, highest);
    l.ref = AssetRef::TextId;
    return l;
}

// How a number reads in a log line: whole numbers exactly, others in 6 digits.
std::string NumberText(double v);

}  // namespace engine
