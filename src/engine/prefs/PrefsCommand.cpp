/*
 * Carries out two command-line operations on a saved preference store: one lists its entries as
 * JSON, the other writes a single entry. Both return an exit-style status and send their messages
 * to err, so out carries nothing but JSON. The dump opens the store read-only and takes no lock;
 * the set checks its value first, then keeps the directory lock across open and write.
 */
#include "engine/prefs/PrefsCommand.h"

#include "engine/prefs/DataDirLock.h"
#include "engine/prefs/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <filesystem>
#include <ostream>

namespace engine {

int RunPrefsDump(const std::string& dataDir, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dataDir, ec)) {
        err << "prefs dump: " << dataDir << " is not a data directory\n";
        return 1;
    }
    // An explicit array makes a store without entries print [], where a default-constructed json
    // would print null.
    nlohmann::json list = nlohmann::json::array();
    // Nothing saved yet: nothing to show, and nothing is made to show it.
    if (!std::filesystem::exists(std::filesystem::path(dataDir) / "prefs.db", ec)) {
        out << list.dump(2) << "\n";
        return 0;
    }
    auto store = PreferenceStore::OpenReadOnly(dataDir);
    if (!store) {
        err << "prefs dump: cannot open the preference store in " << dataDir << " (see the log; nothing was changed)\n";
        return 1;
    }
    for (const PrefEntry& e : store->AllEntries()) {
        nlohmann::json o;
        o["variant"] = PrefVariantName(e.variant);
        o["key"] = e.key;
        o["kind"] = PrefKindName(e.kind);
        if (e.kind == PrefKind::Int) o["value"] = e.intValue;
        else o["value"] = e.textValue;
        list.push_back(std::move(o));
    }
    // Keys and texts are bytes as the game stored them: invalid UTF-8 shows as U+FFFD.
    out << list.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return 0;
}

int RunPrefsSet(const std::string& dataDir, bool isProtected, const std::string& key, const std::string& kind,
                const std::string& value, std::ostream& err) {
    PrefVariant variant = isProtected ? PrefVariant::Protected : PrefVariant::Plain;
    int64_t intValue = 0;
    std::optional<DateTime> date;
    if (kind == "int") {
        const char* first = value.data();
        const char* last = value.data() + value.size();
        // from_chars succeeds on a numeric prefix, so "12ab" yields 12 with ptr at the 'a', and
        // only the ptr != last test rejects it. "9223372036854775808" is one too large and comes
        // back as an error in ec.
        auto [ptr, ec] = std::from_chars(first, last, intValue);
        if (value.empty() || ec != std::errc() || ptr != last) {
            err << "prefs set: '" << value << "' is not a 64-bit integer\n";
            return 2;
        }
    } else if (kind == "date") {
        date = DateTime::ParseIso(value);
        if (!date) {
            err << "prefs set: '" << value << "' is not an ISO date-time (e.g. 2026-12-23T13:05:09.1234567Z)\n";
            return 2;
        }
    } else if (kind != "text") {
        err << "prefs set: unknown kind '" << kind << "' (int, text or date)\n";
        return 2;
    }

    // A running game would overwrite the entry with its own copy when it saves.
    std::error_code ec;
    // Declared outside the block so the lock lasts until return, and before store so that store is
    // destroyed first. It stays null when the directory does not exist yet, and Open then creates
    // it.
    std::unique_ptr<DataDirLock> lock;
    if (std::filesystem::is_directory(dataDir, ec)) {
        std::string why;
        lock = DataDirLock::Acquire(dataDir, why);
        if (!lock) {
            err << "prefs set: " << why << "; quit it first\n";
            return 1;
        }
    }
    auto store = PreferenceStore::Open(dataDir);
    if (!store) {
        err << "prefs set: cannot open the preference store in " << dataDir << "\n";
        return 1;
    }
    // Dereferencing date relies on the early return above: kind "date" gets here only with a
    // parsed value.
    bool ok = kind == "int"    ? store->SetInt(key, intValue, variant)
              : kind == "date" ? store->SetDate(key, *date, variant)
                               : store->SetString(key, value, variant);
    if (!ok) {
        err << "prefs set: could not write the " << PrefVariantName(variant) << " entry to " << store->DatabasePath()
            << " (see the log)\n";
        return 1;
    }
    return 0;
}

}  // namespace engine
