/*
 * Wraps a text in the slot's fixed byte layout and takes it out again. Encode writes the records
 * in order around the length and the text; Decode walks the same order with a Cursor, where each
 * step checks one piece and moves past it. The first piece that differs stops the walk and leaves
 * its position and name in why. Both directions share the constants below, so changing one also
 * makes slots already written unreadable.
 */
#include "game/progress/cloud/SlotEnvelope.h"

namespace slot_envelope {
namespace {

constexpr uint8_t kHeaderRecord = 0x00;
constexpr uint8_t kStringRecord = 0x06;
constexpr uint8_t kEndRecord = 0x0B;
constexpr int32_t kHeader[4] = {1, -1, 1, 0};  // root id, header id, major, minor
constexpr int32_t kObjectId = 1;

void PutInt32(std::vector<uint8_t>& out, int32_t value) {
    const auto u = static_cast<uint32_t>(value);
    // Low byte first, whatever the machine's own order: 1 becomes 01 00 00 00 and -1 becomes FF FF
    // FF FF.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(u >> shift));
}

class Cursor {
public:
    Cursor(const std::vector<uint8_t>& bytes, std::string& why) : _bytes(bytes), _why(why) {}

    bool Byte(uint8_t expected, const char* what) {
        if (_at >= _bytes.size() || _bytes[_at] != expected) return Fail(what);
        ++_at;
        return true;
    }
    bool Int32(int32_t expected, const char* what) {
        // The subtraction cannot wrap below zero, because a step moves _at only after checking
        // that the bytes are there.
        if (_bytes.size() - _at < 4) return Fail(what);
        uint32_t u = 0;
        // Put together as unsigned, since the top byte would otherwise be shifted into the sign
        // bit; the cast then turns FF FF FF FF back into -1.
        for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(_bytes[_at + i]) << (8 * i);
        if (static_cast<int32_t>(u) != expected) return Fail(what);
        _at += 4;
        return true;
    }
    // At most five groups of 7 bits, as a 32-bit length is written.
    bool Length(size_t& length) {
        length = 0;
        for (int group = 0; group < 5; ++group) {
            if (_at >= _bytes.size()) return Fail("the string length");
            const uint8_t b = _bytes[_at++];
            // Each byte adds 7 bits, lowest first, and its top bit says that another follows. AC
            // 02 gives 44 + (2 << 7) = 300.
            length |= static_cast<size_t>(b & 0x7F) << (7 * group);
            if (!(b & 0x80)) {
                // The game writes the fewest groups: a last group of 0 after the first is padding.
                if (group > 0 && b == 0) return Fail("the string length (more groups than it needs)");
                // Limits the length before Text copies that many bytes; when the limit is passed,
                // Fail records the reason and supplies the false.
                return length <= kMaxTextBytes || Fail("the string length (too long)");
            }
        }
        return Fail("the string length (more than five bytes)");
    }
    bool Text(size_t length, std::string& text) {
        if (_bytes.size() - _at < length) return Fail("the string (cut short)");
        text.assign(reinterpret_cast<const char*>(_bytes.data() + _at), length);
        _at += length;
        return true;
    }
    bool AtEnd() { return _at == _bytes.size() || Fail("the end (bytes follow the end record)"); }

private:
    bool Fail(const char* what) {
        // The position is where the cursor stands: a wrong root id is reported at byte 1, its
        // start, but a bad length just after the last length byte read.
        _why = std::string("byte ") + std::to_string(_at) + ": " + what + " is not as written by the game";
        return false;
    }

    const std::vector<uint8_t>& _bytes;
    std::string& _why;
    size_t _at = 0;
};

}  // namespace

std::vector<uint8_t> Encode(const std::string& text) {
    std::vector<uint8_t> out;
    // The 32 leaves room for the wrapping: 22 bytes before the length, up to 5 for a 32-bit
    // length, and 1 at the end.
    out.reserve(text.size() + 32);
    out.push_back(kHeaderRecord);
    for (int32_t v : kHeader) PutInt32(out, v);
    out.push_back(kStringRecord);
    PutInt32(out, kObjectId);
    size_t length = text.size();
    // Runs at least once, so an empty text still gets its length byte 00. A length of 300 is
    // written as AC 02.
    do {
        uint8_t b = length & 0x7F;
        length >>= 7;
        if (length) b |= 0x80;
        out.push_back(b);
    } while (length);
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(kEndRecord);
    return out;
}

std::optional<std::string> Decode(const std::vector<uint8_t>& bytes, std::string& why) {
    Cursor c(bytes, why);
    size_t length = 0;
    std::string text;
    // The && chain runs left to right and stops at the first failure; each step relies on the
    // position left by the one before, and Text on the length just read.
    const bool ok = c.Byte(kHeaderRecord, "the header record") && c.Int32(kHeader[0], "the root id") &&
                    c.Int32(kHeader[1], "the header id") && c.Int32(kHeader[2], "the major version") &&
                    c.Int32(kHeader[3], "the minor version") && c.Byte(kStringRecord, "the string record") &&
                    c.Int32(kObjectId, "the object id") && c.Length(length) && c.Text(length, text) &&
                    c.Byte(kEndRecord, "the end record") && c.AtEnd();
    if (!ok) return std::nullopt;
    return text;
}

}  // namespace slot_envelope
