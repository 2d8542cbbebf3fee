#pragma once
// 16-bit PCM mono WAV files: writing the rendered clips and reading them back for
// the report.
#include <cstdint>
#include <string>
#include <vector>

namespace sg {

// Rounds to 16 bits (clamping) and writes a canonical 44-byte-header RIFF file.
bool WriteWav16(const std::string& path, const std::vector<float>& samples, int rate);

struct WavData {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    std::vector<int16_t> pcm;
    std::string error;  // empty when the file was read
};
// Reads a PCM 16-bit file; any other format fills `error`.
WavData ReadWav16(const std::string& path);

}  // namespace sg
