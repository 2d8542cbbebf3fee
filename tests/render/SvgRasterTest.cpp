#include "SpriteLoadFixture.h"

#include "engine/render/SvgRaster.h"

#include <cstring>
#include <thread>

namespace rendertest {
namespace {

using engine::RasterizeSvg;
using engine::SurfacePtr;

std::vector<uint8_t> Bytes(const SDL_Surface& s) {
    std::vector<uint8_t> out;
    const auto* row = static_cast<const uint8_t*>(s.pixels);
    for (int y = 0; y < s.h; ++y, row += s.pitch) out.insert(out.end(), row, row + size_t(s.w) * 4);
    return out;
}

struct Raster {
    int w = 0, h = 0;
    uint32_t format = 0;
    std::vector<uint8_t> bytes;
    bool operator==(const Raster&) const = default;
};

Raster Make(const std::string& svg, int box) {
    std::string error;
    SurfacePtr s = RasterizeSvg(svg, box, &error);
    if (!s) return {};
    return {s->w, s->h, s->format->format, Bytes(*s)};
}

TEST(SvgRaster, FitsTheLongerSideIntoTheBox) {
    struct Case {
        int w, h, box, outW, outH;
    };
    // 2170 x 1000 is a backdrop's shape: at 1600 SDL_image rounds it to 1601 wide.
    const Case cases[] = {{10, 10, 64, 64, 64},  {20, 10, 64, 64, 32},      {10, 40, 100, 25, 100},
                          {30, 30, 8, 8, 8},     {2170, 1000, 1600, 1600, 738}, {2170, 1000, 1536, 1536, 708}};
    for (const auto& c : cases) {
        std::string error;
        SurfacePtr s = RasterizeSvg(SolidSvg("#00ff00", c.w, c.h), c.box, &error);
        ASSERT_NE(s, nullptr) << error;
        EXPECT_EQ(s->w, c.outW) << c.w << "x" << c.h << " in " << c.box;
        EXPECT_EQ(s->h, c.outH) << c.w << "x" << c.h << " in " << c.box;
        // A shape that fills the picture fills the last column too: no clear edge.
        const auto* row = static_cast<const uint8_t*>(s->pixels) + size_t(s->h / 2) * size_t(s->pitch);
        uint32_t last = 0;
        std::memcpy(&last, row + size_t(s->w - 1) * 4, 4);
        EXPECT_EQ((last & s->format->Amask) >> s->format->Ashift, 255u) << c.w << "x" << c.h << " in " << c.box;
    }
}

TEST(SvgRaster, BrokenTextFailsWithAReason) {
    std::string error;
    EXPECT_EQ(RasterizeSvg("<svg this is not closed", 32, &error), nullptr);
    EXPECT_FALSE(error.empty());
}

// Many threads rasterizing the same sprites at once get exactly the bytes one
// thread gets: SDL_image keeps no shared state between calls.
TEST(SvgRaster, ParallelRasterizationsAreByteIdenticalToSerialOnes) {
    const int boxes[] = {16, 100, 256, 700};
    std::vector<std::pair<std::string, int>> work;
    for (int i = 0; i < 12; ++i) work.emplace_back(DetailedSvg(i), boxes[i % 4]);
    std::vector<Raster> serial;
    for (const auto& [svg, box] : work) {
        serial.push_back(Make(svg, box));
        ASSERT_FALSE(serial.back().bytes.empty());
        ASSERT_NE(serial.back().bytes, std::vector<uint8_t>(serial.back().bytes.size(), 0)) << "an empty picture proves nothing";
    }

    const int threads = 8, rounds = 3;
    std::vector<std::vector<Raster>> got(threads, std::vector<Raster>(work.size() * rounds));
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            // Each thread walks the list from its own starting point, so different
            // sprites and sizes overlap in time.
            for (size_t k = 0; k < work.size() * rounds; ++k) {
                size_t i = (k + size_t(t) * 5) % work.size();
                got[size_t(t)][k] = Make(work[i].first, work[i].second);
            }
        });
    for (auto& th : pool) th.join();
    for (int t = 0; t < threads; ++t)
        for (size_t k = 0; k < work.size() * rounds; ++k) {
            size_t i = (k + size_t(t) * 5) % work.size();
            EXPECT_TRUE(got[size_t(t)][k] == serial[i]) << "thread " << t << ", sprite " << i << " at " << work[i].second;
        }
}

}  // namespace
}  // namespace rendertest
