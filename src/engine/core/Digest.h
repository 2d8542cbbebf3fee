#pragma once
// A 64-bit FNV-1a digest: cheap, stable across runs and machines, good enough to tell
// two states or two files apart (not a cryptographic hash).
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace engine {

class Digest {
public:
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            _value ^= p[i];
            _value *= 1099511628211ull;
        }
    }
    void Text(std::string_view s) {
        Bytes(s.data(), s.size());
        Bytes("\0", 1);  // "ab"+"c" differs from "a"+"bc"
    }
    void Float(float f) {
        uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        Bytes(&bits, sizeof bits);
    }
    void Int(int64_t v) { Bytes(&v, sizeof v); }
    uint64_t Value() const { return _value; }
    // 16 lower-case hex digits.
    std::string Hex() const;

private:
    uint64_t _value = 14695981039346656037ull;
};

inline std::string Digest::Hex() const {
    static const char* digits = "0123456789abcdef";
    std::string s(16, '0');
    for (int i = 0; i < 16; ++i) s[15 - i] = digits[(_value >> (4 * i)) & 15];
    return s;
}

}  // namespace engine
