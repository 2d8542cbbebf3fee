#pragma once
// Where a group of the save store is written: the preference store (its protected
// variant) or a cloud record. The groups are written by the same code for both, so a
// cloud record holds exactly the entries of a local save, in the same order.
#include "engine/time/DateTime.h"
#include "game/progress/cloud/SaveDataJSON.h"

#include <string>

namespace engine { class PreferenceStore; }

class SaveWriter {
public:
    virtual ~SaveWriter() = default;

    void Int(const std::string& key, int value) { Keep(key, SaveDataValue(value)); }
    void Flag(const std::string& key, bool value) { Int(key, value ? 1 : 0); }
    void Text(const std::string& key, const std::string& value) { Keep(key, SaveDataValue(value)); }
    void Date(const std::string& key, const engine::DateTime& value) { Keep(key, SaveDataValue(value)); }
    template <class E>
    void Enum(const std::string& key, E value) {
        Int(key, static_cast<int>(value));
    }
    // Every entry so far reached its place.
    bool Ok() const { return _ok; }

protected:
    virtual bool Put(const std::string& key, const SaveDataValue& value) = 0;

private:
    void Keep(const std::string& key, const SaveDataValue& value) { _ok = Put(key, value) && _ok; }
    bool _ok = true;
};

class PrefsSaveWriter final : public SaveWriter {
public:
    explicit PrefsSaveWriter(engine::PreferenceStore& prefs) : _prefs(prefs) {}

protected:
    bool Put(const std::string& key, const SaveDataValue& value) override;

private:
    engine::PreferenceStore& _prefs;
};

// A key written twice is a fault of the groups: logged, and the record is not sent.
class CloudSaveWriter final : public SaveWriter {
public:
    explicit CloudSaveWriter(CloudDictionary& record) : _record(record) {}

protected:
    bool Put(const std::string& key, const SaveDataValue& value) override;

private:
    CloudDictionary& _record;
};
