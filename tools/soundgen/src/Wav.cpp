/*
 * Converts float samples to little-endian 16-bit PCM in a RIFF container, and parses such files
 * back into samples. Writing builds the header and the data in memory first, so both size fields
 * are known before the file is opened. Reading loads the whole file, then walks its chunks until
 * it has a format and the samples; the first problem met ends the walk and is described in the
 * result's error text.
 */
#include "Wav.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace sg {
namespace {

// Shifts fix the byte order whatever the host uses: 300 (0x012C) is stored as 2C 01.
void Put16(std::string& s, uint32_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>((v >> 8) & 0xff));
}
void Put32(std::string& s, uint32_t v) {
    Put16(s, v & 0xffff);
    Put16(s, v >> 16);
}
// Does no range check, so the caller must know that at + 1 lies inside s. The uint8_t casts keep
// bytes above 127 from being sign-extended.
uint32_t Get16(const std::string& s, size_t at) {
    return static_cast<uint8_t>(s[at]) | (static_cast<uint32_t>(static_cast<uint8_t>(s[at + 1])) << 8);
}
uint32_t Get32(const std::string& s, size_t at) { return Get16(s, at) | (Get16(s, at + 2) << 16); }

}  // namespace

bool WriteWav16(const std::string& path, const std::vector<float>& samples, int rate) {
    std::string data;
    data.reserve(samples.size() * 2);
    for (float x : samples) {
        // Full scale is symmetric: 1.0 gives 32767 and -1.0 gives -32767. Louder input is clamped
        // below instead of wrapping, so 1.5 (49151) also ends as 32767.
        long v = std::lround(static_cast<double>(x) * 32767.0);
        if (v > 32767) v = 32767;
        if (v < -32768) v = -32768;
        Put16(data, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v))));
    }
    std::string h = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
    Put32(h, static_cast<uint32_t>(36 + data.size()));
    h += "WAVEfmt ";
    Put32(h, 16);
    Put16(h, 1);  // PCM
    Put16(h, 1);  // mono
    Put32(h, static_cast<uint32_t>(rate));
    Put32(h, static_cast<uint32_t>(rate * 2));
    Put16(h, 2);
    Put16(h, 16);
    h += "data";
    Put32(h, static_cast<uint32_t>(data.size()));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(h.data(), static_cast<std::streamsize>(h.size()));
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

WavData ReadWav16(const std::string& path) {
    WavData w;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        w.error = "cannot open";
        return w;
    }
    std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0) {
        w.error = "not a RIFF/WAVE file";
        return w;
    }
    bool haveFmt = false;
    size_t at = 12;
    while (at + 8 <= s.size()) {
        std::string id = s.substr(at, 4);
        uint32_t len = Get32(s, at + 4);
        size_t body = at + 8;
        if (body + len > s.size()) {
            w.error = "chunk '" + id + "' runs past the end";
            return w;
        }
        if (id == "fmt ") {
            if (len < 16) {
                w.error = "short fmt chunk";
                return w;
            }
            if (Get16(s, body) != 1) {
                w.error = "not PCM";
                return w;
            }
            w.channels = static_cast<int>(Get16(s, body + 2));
            w.rate = static_cast<int>(Get32(s, body + 4));
            w.bits = static_cast<int>(Get16(s, body + 14));
            haveFmt = true;
        } else if (id == "data") {
            if (!haveFmt) {
                w.error = "data before fmt";
                return w;
            }
            if (w.bits != 16) {
                w.error = "not 16-bit";
                return w;
            }
            // A trailing odd byte is dropped: a length of 5 gives 2 samples. Stereo data stays
            // interleaved, as channels are reported but not checked.
            w.pcm.resize(len / 2);
            for (size_t i = 0; i < w.pcm.size(); ++i)
                w.pcm[i] = static_cast<int16_t>(static_cast<uint16_t>(Get16(s, body + 2 * i)));
            return w;
        }
        // RIFF pads odd chunks to an even length, so a 5-byte chunk moves on by 6.
        at = body + len + (len & 1);
    }
    w.error = haveFmt ? "no data chunk" : "no fmt chunk";
    return w;
}

}  // namespace sg
