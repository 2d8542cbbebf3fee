#pragma once
// Reads of the player's saved entries (the store's protected variant) with the checks
// the data needs. A missing entry gives the caller's default; a present one is read
// with 0 / the empty text as its default (an entry of another kind reads so too). A
// number outside its range is logged with its key and clamped into the range; an
// enumeration number that names no member is logged and gives the default. A saved
// file edited by hand or damaged can then only hold values the game can play with.
#include "engine/time/DateTime.h"
#include "game/config/EnumNames.h"

#include <climits>
#include <string>
#include <vector>

namespace engine { class PreferenceStore; }

class SaveReader {
public:
    explicit SaveReader(const engine::PreferenceStore* prefs) : _prefs(prefs) {}

    bool Has(const std::string& key) const;
    // Within [min, max] (a max below min counts as min).
    int Int(const std::string& key, int whenMissing, int min = INT_MIN, int max = INT_MAX) const;
    // Currencies, counters and ids: 0 to INT_MAX.
    int Count(const std::string& key, int whenMissing) const { return Int(key, whenMissing, 0, INT_MAX); }
    bool Flag(const std::string& key, bool whenMissing) const { return Int(key, whenMissing ? 1 : 0) != 0; }
    std::string Text(const std::string& key, const std::string& whenMissing) const;
    // A date entry, or a text entry in the "o" form; empty or unreadable text gives
    // the default, as a missing entry does.
    engine::DateTime Date(const std::string& key, const engine::DateTime& whenMissing) const;

    template <NamedEnum E>
    E Enum(const std::string& key, E whenMissing) const {
        if (!Has(key)) return whenMissing;
        const long long number = Number(key);
        if (auto member = EnumFromInt<E>(number)) return *member;
        LogNotAMember(key, number, EnumName(whenMissing));
        return whenMissing;
    }

    // The ids N of the entries prefix + N (N in decimal without leading zeros) from 0
    // to maxId, in increasing order. Walks the stored keys, so a huge maxId costs
    // nothing.
    std::vector<int> Ids(const std::string& prefix, int maxId) const;

private:
    long long Number(const std::string& key) const;
    void LogNotAMember(const std::string& key, long long number, std::string_view fallback) const;

    const engine::PreferenceStore* _prefs;
};
