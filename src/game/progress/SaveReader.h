#pragma once
// Reads of the player's saved entries, from the preference store (its protected
// variant) or from a cloud record, by the same group loaders.
//
// From the store a missing entry gives the caller's default and a present one is read
// as it is stored (an entry of another kind reads as 0 or the empty text).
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

namespace engine { class PreferenceStore; }

class SaveReader {
public:
    // The longest text a cloud record may hold (a nickname, a league player's name).
    static constexpr size_t kMaxTextBytes = 256;

    explicit SaveReader(const engine::PreferenceStore* prefs) : _prefs(prefs) {}
    explicit SaveReader(const CloudDictionary& record) : _record(&record) {}

    bool Has(const std::string& key) const;
    // [min, max] is checked in a cloud record only.
    int Int(const std::string& key, int whenMissing, int min = INT_MIN, int max = INT_MAX) const;
    // Currencies, counters and ids: 0 or more.
    int Count(const std::string& key, int whenMissing) const { return Int(key, whenMissing, 0, INT_MAX); }
    bool Flag(const std::string& key, bool whenMissing) const { return Int(key, whenMissing ? 1 : 0, 0, 1) != 0; }
    std::string Text(const std::string& key, const std::string& whenMissing) const;
    // A date entry, or a text entry in the "o" form; locally, empty or unreadable text
    // gives the default, as a missing entry does.
    engine::DateTime Date(const std::string& key, const engine::DateTime& whenMissing) const;
    template <NamedEnum E>
    E Enum(const std::string& key, E whenMissing) const {
        const int number = Int(key, static_cast<int>(whenMissing));
        // Locally an unknown number goes to the models as read; the catalogue lookups log it.
        if (_record && Has(key) && !EnumFromInt<E>(number)) Fail(key, "holds " + std::to_string(number) + ", which names nothing");
        return static_cast<E>(number);
    }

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
    // A needed entry that is missing (cloud record only).
    bool Missing(const std::string& key) const;
    void Fail(const std::string& key, const std::string& what) const;

    const engine::PreferenceStore* _prefs = nullptr;
    const CloudDictionary* _record = nullptr;
    mutable int _needed = 0;
    mutable std::string _failure;
};
