#pragma once
// One translation file read into texts by id:
//   {"items": [{"key": "<decimal id>", "value": "<text>"}, ...]}
// Each problem is logged with the file and the field (an item that is not an object,
// a missing or non-text key or value, a key that is no decimal integer, a repeated
// key) and that item is skipped; the sound items are kept. The first text of an id
// wins.
#include <map>
#include <string>
#include <string_view>

// False (logged) when the file as a whole gives no texts: not JSON, or no "items" array.
bool ParseTranslation(std::string_view text, const std::string& file, std::map<int, std::string>& into);
