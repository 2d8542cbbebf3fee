/*
 * Checks the functions that turn SVG text into pixels: fitting a picture into a square box,
 * stretching it to an exact size, and rewriting the root element so that the stretch happens while
 * rasterizing. Small helpers copy a surface into plain values or read one pixel in a fixed channel
 * order, so expectations do not depend on the surface's layout. The last test rasterizes a list
 * serially first and then compares the output of many threads with it, byte for byte.
 */
#include "SpriteLoadFixture.h"

#include "engine/render/SvgRaster.h"

#include <cstring>
#include <thread>

namespace rendertest {
namespace {

using engine::RasterizeSvg;
using engine::RasterizeSvgAt;
using engine::SurfacePtr;
using engine::SvgResized;

// Rows are pitch bytes apart but only w * 4 of them are pixels. Leaving the padding out keeps its
// content from making equal pictures compare unequal. This relies on 4 bytes per pixel.
std::vector<uint8_t> Bytes(const SDL_Surface& s) {
    std::vector<uint8_t> out;
    const auto* row = static_cast<const uint8_t*>(s.pixels);
    for (int y = 0; y < s.h; ++y, row += s.pitch) out.insert(out.end(), row, row + size_t(s.w) * 4);
    return out;
}

// A picture as a plain value; the defaulted comparison covers size, pixel format and bytes
// together.
struct Raster {
    int w = 0, h = 0;
    uint32_t format = 0;
    std::vector<uint8_t> bytes;
    bool operator==(const Raster&) const = default;
};

// Failure comes back as an empty Raster and the reason is dropped. Two failures therefore compare
// equal, so callers have to check for empty bytes themselves.
Raster Make(const std::string& svg, int box) {
    std::string error;
    SurfacePtr s = RasterizeSvg(svg, box, &error);
    if (!s) return {};
    return {s->w, s->h, s->format->format, Bytes(*s)};
}

TEST(SvgRaster, FitsTheLongerSideIntoTheBox) {
    struct Case {
        // The longer side becomes the box and the other follows the shape, with a fraction rounded
        // up: 1000 * 1600 / 2170 is 737.3 and gives 738.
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
        // The row is addressed as bytes, so the pixel is copied out instead of being read through
        // a cast pointer.
        std::memcpy(&last, row + size_t(s->w - 1) * 4, 4);
        EXPECT_EQ((last & s->format->Amask) >> s->format->Ashift, 255u) << c.w << "x" << c.h << " in " << c.box;
    }
}

// The pixel (x, y) of a rasterized surface as ARGB.
uint32_t PixelOf(const SDL_Surface& s, int x, int y) {
    // The raw value is in the surface's own format; SDL_GetRGBA splits it and the result is packed
    // again as ARGB, so opaque red reads 0xffff0000 whatever the surface's channel order.
    uint32_t raw = 0;
    std::memcpy(&raw, static_cast<const uint8_t*>(s.pixels) + size_t(y) * size_t(s.pitch) + size_t(x) * 4, 4);
    uint8_t r, g, b, a;
    SDL_GetRGBA(raw, s.format, &r, &g, &b, &a);
    return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

// Drawn at another shape than its own, a sprite is stretched to it: the exact size,
// every pixel of a picture that fills its box covered, corners and edges included.
TEST(SvgRaster, AtAnExactSizeThePictureIsStretchedToIt) {
    // Without a viewBox, the 30 by 10 size is all that tells how far the picture's coordinates
    // reach.
    const std::string noViewBox =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30px\" height=\"10px\">"
        "<rect width=\"30\" height=\"10\" fill=\"#00ff00\"/></svg>";
    const std::string percent =  // a root this cannot resize: scaled once after rasterizing
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100%\" height=\"100%\" viewBox=\"0 0 30 10\">"
        "<rect width=\"30\" height=\"10\" fill=\"#00ff00\"/></svg>";
    struct Case {
        const char* what;
        std::string svg;
        int w, h;
    };
    const Case cases[] = {{"wider than it is", SolidSvg("#00ff00", 40, 20), 100, 100},
                          {"a backdrop at a battle's size", SolidSvg("#00ff00", 2170, 1000), 1844, 908},
                          {"narrower", SolidSvg("#00ff00", 10, 40), 30, 12},
                          {"its own shape", SolidSvg("#00ff00", 40, 20), 64, 32},
                          {"a size and no viewBox", noViewBox, 45, 45},
                          {"a size in percent", percent, 40, 20},
                          {"one pixel", SolidSvg("#00ff00", 10, 10), 1, 1}};
    for (const Case& c : cases) {
        std::string error;
        SurfacePtr s = RasterizeSvgAt(c.svg, c.w, c.h, &error);
        ASSERT_NE(s, nullptr) << c.what << ": " << error;
        EXPECT_EQ(s->w, c.w) << c.what;
        EXPECT_EQ(s->h, c.h) << c.what;
        // Four corners and the centre. For the one pixel case all five fall on (0, 0).
        for (auto [x, y] : {std::pair{0, 0}, {c.w - 1, 0}, {0, c.h - 1}, {c.w - 1, c.h - 1}, {c.w / 2, c.h / 2}})
            EXPECT_EQ(PixelOf(*s, x, y) >> 24, 255u) << c.what << " at " << x << "," << y;
    }
}

TEST(SvgRaster, StretchingKeepsWhereEachPartOfThePictureIs) {
    std::string error;
    SurfacePtr s = RasterizeSvgAt(HalvesSvg(), 300, 50, &error);  // 2:1 drawn 6:1
    ASSERT_NE(s, nullptr) << error;
    // Stretched, the colours meet at x = 150. Had the 2:1 shape been kept and centred, the picture
    // would cover only 100..200 and the probes at 70 and 230 would hit clear pixels.
    EXPECT_EQ(PixelOf(*s, 70, 25), 0xffff0000u) << "the left half is red";
    EXPECT_EQ(PixelOf(*s, 230, 25), 0xff0000ffu) << "the right half is blue";
    EXPECT_EQ(PixelOf(*s, 140, 25), 0xffff0000u) << "red reaches the middle";
    EXPECT_EQ(PixelOf(*s, 160, 25), 0xff0000ffu);
}

TEST(SvgRaster, ResizingTouchesOnlyTheRootsSize) {
    // The text is full of near misses: a line break before width, single quotes around height, a
    // width on the inner rect, and stroke-width, which contains the word. Only the root's width,
    // height and preserveAspectRatio may change; the rest must come back character for character.
    const std::string svg =
        "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"\n width=\"20\" height='10' "
        "viewBox=\"0 0 20 10\" preserveAspectRatio=\"xMidYMid\"><rect width=\"5\" height=\"5\" stroke-width=\"2\"/></svg>";
    auto resized = SvgResized(svg, 64, 48);
    ASSERT_TRUE(resized);
    EXPECT_EQ(*resized,
              "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"\n width=\"64\" height=\"48\" "
              "viewBox=\"0 0 20 10\" preserveAspectRatio=\"none\"><rect width=\"5\" height=\"5\" stroke-width=\"2\"/></svg>");
    EXPECT_FALSE(SvgResized("<svg width=\"2em\" height=\"1em\"><rect/></svg>", 8, 8)) << "no viewBox to stretch";
    EXPECT_FALSE(SvgResized("<svgfoo/>", 8, 8)) << "no svg root";
}

TEST(SvgRaster, BrokenTextFailsWithAReason) {
    std::string error;
    EXPECT_EQ(RasterizeSvg("<svg this is not closed", 32, &error), nullptr);
    EXPECT_FALSE(error.empty());
    // Without this the second check would pass on the message left by the first call.
    error.clear();
    EXPECT_EQ(RasterizeSvgAt("<svg this is not closed", 32, 16, &error), nullptr);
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
        // Both checks stop the test early, because failed or blank pictures would match each other
        // in the comparison below.
        ASSERT_FALSE(serial.back().bytes.empty());
        ASSERT_NE(serial.back().bytes, std::vector<uint8_t>(serial.back().bytes.size(), 0)) << "an empty picture proves nothing";
    }

    const int threads = 8, rounds = 3;
    // All slots exist before the threads start, and each thread writes to its own row, so no lock
    // is needed and nothing is reallocated under a running thread.
    std::vector<std::vector<Raster>> got(threads, std::vector<Raster>(work.size() * rounds));
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            // Each thread walks the list from its own starting point, so different
            // sprites and sizes overlap in time.
            for (size_t k = 0; k < work.size() * rounds; ++k) {
                // Steps of 5 through 12 sprites give the eight threads different starting points:
                // 0, 5, 10, 3, 8, 1, 6 and 11.
                size_t i = (k + size_t(t) * 5) % work.size();
                got[size_t(t)][k] = Make(work[i].first, work[i].second);
            }
        });
    // The results may be read only after the joins; the threads also hold references to work and
    // got.
    for (auto& th : pool) th.join();
    for (int t = 0; t < threads; ++t)
        for (size_t k = 0; k < work.size() * rounds; ++k) {
            // Must stay the same formula as in the threads, or results are compared with the wrong
            // sprite.
            size_t i = (k + size_t(t) * 5) % work.size();
            EXPECT_TRUE(got[size_t(t)][k] == serial[i]) << "thread " << t << ", sprite " << i << " at " << work[i].second;
        }
}

}  // namespace
}  // namespace rendertest
