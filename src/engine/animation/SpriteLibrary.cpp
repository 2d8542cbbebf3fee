/*
 * Answers sprite lookups from one shared table. The JSON list is read on the first lookup or
 * registration; after that a listed entry comes first, then the conventional name if its file
 * exists, then the default set. File checks and warnings are remembered per category and label, so
 * repeated lookups cost no disk access and log nothing more.
 */
#include "engine/animation/SpriteLibrary.h"

#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"

#include <map>
#include <set>
#include <utility>

namespace engine {
namespace {

using Key = std::pair<std::string, std::string>;  // category, label

// `exists` keeps negative answers too, so a sprite file added while running is not noticed until
// ClearCache.
struct LibraryState {
    bool loaded = false;
    std::map<Key, std::string> entries;
    std::map<Key, bool> exists;
    std::set<Key> warned;
};

LibraryState& State() {
    static LibraryState s;
    return s;
}

constexpr const char* kListAsset = "animations/sprite_library";

void LoadList(LibraryState& s) {
    if (s.loaded) return;
    // Set before reading, so a missing or malformed list is not tried and logged again on every
    // lookup.
    s.loaded = true;
    if (!AssetStore::Exists(kListAsset, ".json")) return;
    auto json = AssetStore::LoadJson(kListAsset);
    if (!json) return;
    std::string file = AssetStore::PathOf(kListAsset, ".json");
    if (!json->is_object()) return LogBadField(file, "(root)", "must map categories to {label: sprite} objects");
    for (const auto& [category, labels] : json->items()) {
        // Reserved for remarks in the JSON, so no category in the list can be called "note".
        if (category == "note") continue;
        if (!labels.is_object()) {
            LogBadField(file, category, "must map labels to sprite names");
            continue;
        }
        for (const auto& [label, sprite] : labels.items()) {
            if (!sprite.is_string() || sprite.get<std::string>().empty()) {
                LogBadField(file, category + "." + label, "must be a sprite name");
                continue;
            }
            // Entries made in code win over the file.
            s.entries.emplace(Key{category, label}, sprite.get<std::string>());
        }
    }
}

bool FileExists(const std::string& sprite) {
    return AssetStore::Exists("sprites/" + sprite, ".svg") || AssetStore::Exists("sprites/" + sprite, ".png");
}

}  // namespace

std::string SpriteLibrary::SpriteName(std::string_view category, std::string_view label) {
    return "characters/" + std::string(label.empty() ? kDefaultLabel : label) + "/" + std::string(category);
}

bool SpriteLibrary::Has(std::string_view category, std::string_view label) {
    auto& s = State();
    LoadList(s);
    Key key{std::string(category), std::string(label.empty() ? kDefaultLabel : label)};
    if (s.entries.count(key)) return true;
    auto it = s.exists.find(key);
    // The disk is asked once per key, and the answer is kept whether or not the file was found.
    if (it == s.exists.end()) it = s.exists.emplace(key, FileExists(SpriteName(category, key.second))).first;
    return it->second;
}

// For ("head", "knight") with neither an entry nor a file, this warns and calls itself with
// "default", where a listed entry may still apply. The recursion ends there: if the default is
// missing as well, an error is logged and "characters/default/head" is returned anyway, so the
// result is a name even when no such sprite exists.
std::string SpriteLibrary::Resolve(std::string_view category, std::string_view label) {
    auto& s = State();
    LoadList(s);
    Key key{std::string(category), std::string(label.empty() ? kDefaultLabel : label)};
    if (auto it = s.entries.find(key); it != s.entries.end()) return it->second;
    if (Has(category, key.second)) return SpriteName(category, key.second);
    bool first = s.warned.insert(key).second;
    if (key.second != kDefaultLabel) {
        if (first)
            Log::Warning("sprite library: set '" + key.second + "' has no '" + key.first + "' sprite; using '" +
                         kDefaultLabel + "'");
        return Resolve(category, kDefaultLabel);
    }
    if (first) Log::Error("sprite library: no '" + key.first + "' sprite in the default set either");
    return SpriteName(category, kDefaultLabel);
}

void SpriteLibrary::Register(std::string category, std::string label, std::string sprite) {
    auto& s = State();
    LoadList(s);
    // Replaces an entry from the file or from an earlier call. `exists` needs no update, since
    // lookups try the entries first.
    s.entries[Key{std::move(category), std::move(label)}] = std::move(sprite);
}

// Replacing the whole state also empties `warned`, so fallbacks are logged afresh.
void SpriteLibrary::ClearCache() { State() = LibraryState{}; }

}  // namespace engine
