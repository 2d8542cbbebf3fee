/*
 * Each Put stores one entry in its destination and reports whether it got there. SaveWriter::Keep
 * remembers any false, so one refused entry leaves Ok() false for the whole group.
 */
#include "game/progress/SaveWriter.h"

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"

bool PrefsSaveWriter::Put(const std::string& key, const SaveDataValue& value) {
    constexpr auto kProtected = engine::PrefVariant::Protected;
    if (const int* i = std::get_if<int>(&value)) return _prefs.SetInt(key, *i, kProtected);
    if (const std::string* s = std::get_if<std::string>(&value)) return _prefs.SetString(key, *s, kProtected);
    return _prefs.SetDate(key, std::get<engine::DateTime>(value), kProtected);
}

bool CloudSaveWriter::Put(const std::string& key, const SaveDataValue& value) {
    // Add refuses a key the record already has.
    if (_record.Add(key, value)) return true;
    engine::Log::Error("cloud record: the key \"" + key + "\" is written twice; the record is not sent");
    return false;
}
