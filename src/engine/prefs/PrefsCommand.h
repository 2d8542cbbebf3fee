#pragma once
// Command-line helpers over the preference store; the game's main() calls them.
#include <iosfwd>
#include <string>

namespace engine {

// Prints every entry, decoded, as a JSON array of
//   {"variant": "plain"|"protected", "key": ..., "kind": "int"|"text"|"date", "value": int or string}
// sorted by variant then key (dates as their ISO "o" text). Returns 0 (an empty
// array when nothing was ever saved there), or 1 with a message on err when dataDir
// is not a directory or the store cannot be read (damaged). Read-only: creates,
// moves and writes nothing, not even the data directory.
int RunPrefsDump(const std::string& dataDir, std::ostream& out, std::ostream& err);

// Sets one entry. kind is "int" (a decimal 64-bit integer), "text" or "date" (ISO
// text as DateTime::ParseIso reads it: ...Z is UTC, an offset is local, none is
// unspecified). Returns 0 on success; 2 with a message for an unknown kind or a
// value that does not parse (nothing is opened or created then); 1 when a game is
// running on dataDir, the store cannot be opened or the write fails.
int RunPrefsSet(const std::string& dataDir, bool isProtected, const std::string& key, const std::string& kind,
                const std::string& value, std::ostream& err);

}  // namespace engine
