#pragma once
// The bytes a cloud slot holds: the record text wrapped as one serialized string
// object, byte for byte the layout earlier versions of the game wrote, so their slots
// still read:
//   00 | root id 1 | header id -1 | major 1 | minor 0        (int32 little-endian)
//   06 | object id 1 | length (7-bit groups, low first) | UTF-8 text
//   0B
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace slot_envelope {

// A record is at most this long; a slot claiming more is damaged.
constexpr size_t kMaxTextBytes = 16u << 20;

std::vector<uint8_t> Encode(const std::string& text);
// The text, or nullopt when the bytes are not exactly that layout (then `why` names
// the byte where it went wrong).
std::optional<std::string> Decode(const std::vector<uint8_t>& bytes, std::string& why);

}  // namespace slot_envelope
