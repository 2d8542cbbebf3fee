/*
 * Checks both directions of the byte envelope that CloudSaves puts around a string. A worked
 * example fixes the layout, a second test grows the length prefix, and a third damages a good
 * envelope in many ways and expects each one to be refused with a reason. The offsets used
 * throughout follow from the example: 22 fixed bytes, the length, the text and one closing 0x0B.
 */
#include "game/progress/cloud/CloudSaves.h"
#include "game/progress/cloud/SlotEnvelope.h"

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> Bytes(std::initializer_list<int> list) {
    std::vector<uint8_t> out;
    for (int b : list) out.push_back(static_cast<uint8_t>(b));
    return out;
}

TEST(SlotEnvelope, AbcIsTheTwentySevenBytesOfTheLayout) {
    // Byte 22 is the length 3, bytes 23 to 25 are the letters and byte 26 closes the envelope: 22
    // + 1 + 3 + 1 = 27.
    const std::vector<uint8_t> expected = Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01,
                                                 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00,
                                                 0x00, 0x00, 0x03, 0x61, 0x62, 0x63, 0x0B});
    EXPECT_EQ(CloudSaves::ObjectToByteArray("abc"), expected);
    std::string why;
    EXPECT_EQ(CloudSaves::ByteArrayToObject(expected, why), "abc");
}

TEST(SlotEnvelope, LengthsTakeAsManySevenBitGroupsAsTheyNeed) {
    const struct {
        size_t length;
        // The low seven bits come first, and a set high bit says another group follows: 200 is 128
        // + 72, so 0x48 | 0x80 = 0xC8, then 0x01.
        std::vector<uint8_t> prefix;
    } cases[] = {
        {0, Bytes({0x00})},
        {127, Bytes({0x7F})},
        {128, Bytes({0x80, 0x01})},
        {200, Bytes({0xC8, 0x01})},
        {16384, Bytes({0x80, 0x80, 0x01})},
    };
    for (const auto& c : cases) {
        const std::string text(c.length, 'x');
        const std::vector<uint8_t> bytes = CloudSaves::ObjectToByteArray(text);
        ASSERT_EQ(bytes.size(), 22 + c.prefix.size() + c.length + 1) << c.length;
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin() + 22)) << c.length;
        std::string why;
        EXPECT_EQ(CloudSaves::ByteArrayToObject(bytes, why), text) << c.length << ": " << why;
    }
}

TEST(SlotEnvelope, AnythingButExactlyTheLayoutDoesNotRead) {
    // The text has 12 characters, so its length fits in the single byte 22; the offsets changed
    // below rely on that.
    const std::vector<uint8_t> good = CloudSaves::ObjectToByteArray("{\"Items\":[]}");
    auto changed = [&](size_t at, uint8_t value) {
        std::vector<uint8_t> b = good;
        b[at] = value;
        return b;
    };
    auto cut = [&](size_t size) { return std::vector<uint8_t>(good.begin(), good.begin() + size); };
    std::vector<uint8_t> trailing = good;
    trailing.push_back(0x0B);
    std::vector<uint8_t> hugeLength = cut(22);
    // Four full groups and 0x0F give 4294967295, a length that would wrap if added to an offset in
    // 32 bits.
    for (int b : {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}) hugeLength.push_back(static_cast<uint8_t>(b));
    // 12 written in two groups (0x8C 0x00) where the game writes one (0x0C): it would
    // not be written back the same.
    std::vector<uint8_t> overlong = cut(22);
    overlong.push_back(0x8C);
    overlong.push_back(0x00);
    // Starts at 23 to skip the original length byte, so only the way the length is written
    // differs.
    overlong.insert(overlong.end(), good.begin() + 23, good.end());
    std::vector<uint8_t> sixGroups = cut(22);
    for (int b : {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}) sixGroups.push_back(static_cast<uint8_t>(b));

    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"another first record", changed(0, 0x01)},
        {"another root id", changed(1, 0x02)},
        {"another minor version", changed(13, 0x01)},
        {"not a string record", changed(17, 0x07)},
        {"another object id", changed(18, 0x02)},
        {"length past the end", changed(22, 0x7F)},
        {"no end record", cut(good.size() - 1)},
        {"cut in the header", cut(7)},
        {"bytes after the end", trailing},
        {"a length beyond any record", hugeLength},
        {"a length of six groups", sixGroups},
        {"a length in more groups than it needs", overlong},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(CloudSaves::ByteArrayToObject(c.bytes, why), std::nullopt) << c.what;
        EXPECT_NE(why.find("byte "), std::string::npos) << c.what << ": " << why;
    }
}

}  // namespace
