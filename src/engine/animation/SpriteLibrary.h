#pragma once
// Which sprite a character part wears: (category, label) -> sprite name. A label is
// an outfit set ("knight") and resolves to "characters/<label>/<category>"; other
// labels can be listed in assets/animations/sprite_library.json:
//   { "head": { "grunt": "characters/enemy_heads/grunt" } }
// A label that has no sprite for a category falls back to the "default" set, with a
// log line (once per category and label).
#include <string>
#include <string_view>

namespace engine {

class SpriteLibrary {
public:
    static constexpr const char* kDefaultLabel = "default";

    // The conventional name, whether or not the sprite exists.
    static std::string SpriteName(std::string_view category, std::string_view label);
    // True when the label has a sprite for the category (a listed entry or a file).
    static bool Has(std::string_view category, std::string_view label);
    // The sprite to draw, falling back to the default set (logged) when the label has none.
    static std::string Resolve(std::string_view category, std::string_view label);
    // Adds or replaces an entry (kept until ClearCache).
    static void Register(std::string category, std::string label, std::string sprite);
    // Forgets entries and lookups; sprite_library.json is read again on the next lookup.
    static void ClearCache();
};

}  // namespace engine
