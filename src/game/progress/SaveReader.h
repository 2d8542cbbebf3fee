#pragma once
// Reads of the player's saved entries, from the preference store (its protected
// variant) or from a cloud record, by the same group loaders.
//
// From the store a missing entry gives the caller's default; a present one is read
// with 0 / the empty text as its default (an entry of another kind reads so too). A
// number outside its range is logged with its key and clamped into the range; an
// enumeration number that names no member is logged and gives the default. A saved
// file edited by hand or damaged can then only hold values the game can play with.
//
// A cloud record comes from outside and is read strictly: an entry of the wrong kind,
// a number outside its range, a number that names no member, an overlong text, or a
// missing entry that a present one brings along (NeedAll) refuses the whole record.
// The first such fault is kept in Failure(), naming the key.
#include "engine/time/DateTime.h"
#include "game/config/EnumNames.h"
#include "game/progress/cloud/SaveDataJSON.h"

#include <climits>
#include <string>
#include <vector>

namespace engine { class PreferenceStore; }

class SaveReader {
public:
    // The longest text a cloud record may hold (a nickname, a league player's name).
    static constexpr size_t kMaxTextBytes = 256;

    explicit SaveReader(const engine::PreferenceStore* prefs) : _prefs(prefs) {}
    explicit SaveReader(const CloudDictionary& record) : _record(&record) {}

    bool Has(const std::string& key) const;
    // Within [min, max] (a max below min counts as min).
    int Int(const std::string& key, int whenMissing, int min = INT_MIN, int max = INT_MAX) const;
    // Currencies, counters and ids: 0 or more.
    int Count(const std::string& key, int whenMissing) const { return Int(key, whenMissing, 0, INT_MAX); }
    // Set for any stored number but 0; a cloud record holds 0 or 1.
    bool Flag(const std::string& key, bool whenMissing) const {
        return _record ? Int(key, whenMissing ? 1 : 0, 0, 1) != 0 : Int(key, whenMissing ? 1 : 0) != 0;
    }
    std::string Text(const std::string& key, const std::string& whenMissing) const;
    // A date entry, or a text entry in the "o" form; locally, empty or unreadable text
    // gives the default, as a missing entry does.
    engine::DateTime Date(const std::string& key, const engine::DateTime& whenMissing) const;
    template <NamedEnum E>
    E Enum(const std::string& key, E whenMissing) const {
        if (!Has(key)) return static_cast<E>(Int(key, static_cast<int>(whenMissing)));  // counts a needed one
        const long long number = _record ? Int(key, static_cast<int>(whenMissing)) : StoredNumber(key);
        if (auto member = EnumFromInt<E>(number)) return *member;
        NamesNothing(key, number, EnumName(whenMissing));
        return whenMissing;
    }

    // The ids N of the entries prefix + N (N in decimal without leading zeros) from 0
    // to maxId, in increasing order. Walks the entries there are, so a huge maxId
    // costs nothing.
    std::vector<int> Ids(const std::string& prefix, int maxId) const;

    // While the returned guard lives, every key read must be present in a cloud
    // record: the entries a present entry brings along (a level's other entries once
    // its stars are there, a league's players once its range is).
    class Needed {
    public:
        explicit Needed(const SaveReader& r) : _r(r) { ++_r._needed; }
        ~Needed() { --_r._needed; }
        Needed(const Needed&) = delete;
        Needed& operator=(const Needed&) = delete;

    private:
        const SaveReader& _r;
    };
    Needed NeedAll() const { return Needed(*this); }

    bool Failed() const { return !_failure.empty(); }
    const std::string& Failure() const { return _failure; }

private:
    const SaveDataValue* Value(const std::string& key) const;
    long long StoredNumber(const std::string& key) const;
    // A needed entry that is missing (cloud record only).
    bool Missing(const std::string& key) const;
    void Fail(const std::string& key, const std::string& what) const;
    // A number out of its range: the record fails; the store's is logged and clamped.
    int OutOfRange(const std::string& key, long long value, int min, int max) const;
    void NamesNothing(const std::string& key, long long number, std::string_view fallback) const;

    const engine::PreferenceStore* _prefs = nullptr;
    const CloudDictionary* _record = nullptr;
    mutable int _needed = 0;
    mutable std::string _failure;
};
