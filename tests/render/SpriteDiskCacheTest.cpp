/*
 * Checks that rasterized pixels outlive the cache that made them, as files that a later cache
 * reads back. Most tests fill cacheDir through one cache, then ask a new cache with empty memory
 * for the same sprites; its diskLoads and rasterizations counters tell which source it used.
 * Between the two, a test may damage the files or edit the art. Pixel comparisons then show that
 * the picture is right whichever way it came.
 */
#include "SpriteLoadFixture.h"

#include "engine/log/Log.h"

#include <cstring>
#include <fstream>
#include <functional>

namespace rendertest {
namespace {

namespace fs = std::filesystem;
using engine::SpriteCache;
using engine::SpriteDiskCache;

class SpriteDiskCacheTest : public SpriteLoadFixture {
protected:
    // Goes through BucketFor because files are kept per bucket, not per drawn size: 200 px lands
    // in bucket 256, so the file name ends in .256.rgba.
    std::string PathOf(const std::string& name, float px) const {
        return SpriteDiskCache(cacheDir).PathFor(name, SpriteCache::BucketFor(px));
    }
    // A missing folder gives an empty list; without the exists check the directory iterator would
    // throw.
    std::vector<std::string> FilesUnder(const std::string& dir) const {
        std::vector<std::string> files;
        if (fs::exists(dir))
            for (auto& f : fs::recursive_directory_iterator(dir))
                if (f.is_regular_file()) files.push_back(f.path().string());
        return files;
    }
    // A cache on the shared renderer that keeps its pixels in cacheDir.
    std::unique_ptr<SpriteCache> NewCache() {
        // Each call starts with nothing in memory, so whatever the new cache hands out was read
        // from disk or rasterized. cacheDir is read here, so a test that wants another folder must
        // change it before this call.
        auto c = std::make_unique<SpriteCache>(renderer->Native());
        c->SetDiskCache(cacheDir);
        c->SetWorkerCount(3);
        return c;
    }
};

// Three caches share one folder: the first writes, the second must read every file through
// Preload, and the third reads through Get alone.
TEST_F(SpriteDiskCacheTest, ALaterStartReadsThePixelsBackInsteadOfRasterizing) {
    auto sprites = WriteDetailedSprites(8);
    auto first = NewCache();
    first->Preload(Requests(sprites), 1.0f);
    EXPECT_EQ(first->Stats().rasterizations, 8);
    EXPECT_EQ(first->Stats().diskLoads, 0);
    // The first cache's pixels are the reference. They include the texture size, so a file
    // restored with the wrong dimensions fails too.
    std::vector<std::vector<uint32_t>> expected;
    for (const auto& [name, px] : sprites) {
        EXPECT_TRUE(fs::is_regular_file(PathOf(name, px))) << PathOf(name, px);
        expected.push_back(SpritePixels(*first, name, px));
    }
    auto files = FilesUnder(cacheDir);
    EXPECT_EQ(files.size(), sprites.size()) << "one file a sprite and bucket, no temporary files left";

    auto second = NewCache();
    second->Preload(Requests(sprites), 1.0f);
    EXPECT_EQ(second->Stats().rasterizations, 0);
    EXPECT_EQ(second->Stats().diskLoads, 8);
    for (size_t i = 0; i < sprites.size(); ++i)
        EXPECT_TRUE(SpritePixels(*second, sprites[i].first, sprites[i].second) == expected[i]) << sprites[i].first;

    // Drawing without a preload uses the files too; a new size is a new file.
    auto third = NewCache();
    EXPECT_TRUE(SpritePixels(*third, sprites[0].first, sprites[0].second) == expected[0]);
    EXPECT_EQ(third->Stats().diskLoads, 1);
    // 500 px needs bucket 512, which none of the written sizes (24, 90, 200 and 330 px) uses, so
    // no file exists yet and the art is rasterized. That adds one file to the eight.
    EXPECT_NE(third->Get(sprites[0].first, 500, 500), nullptr);
    EXPECT_EQ(third->Stats().rasterizations, 1);
    EXPECT_TRUE(fs::is_regular_file(PathOf(sprites[0].first, 500)));
    EXPECT_EQ(FilesUnder(cacheDir).size(), sprites.size() + 1);
}

void Patch(const std::string& path, long offset, const void* bytes, size_t n) {
    // Opening with both in and out keeps the existing content; out alone would empty the file. The
    // bytes are overwritten in place, so the length stays the same as long as the patch lies
    // inside the file.
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(offset);
    f.write(static_cast<const char*>(bytes), std::streamsize(n));
}

// Every kind of damage must end the same way: one log line with the reason, a fresh rasterization
// with the right pixels, and a good file again. The cases run in sequence on one file, so each
// relies on the rewrite the previous one caused.
TEST_F(SpriteDiskCacheTest, DamagedFilesAreLoggedRasterizedAgainAndRewritten) {
    WriteSprite("emblem", DetailedSvg(3));
    const float px = 200;
    std::vector<uint32_t> expected;
    {
        auto c = NewCache();
        expected = SpritePixels(*c, "emblem", px);
    }
    const std::string path = PathOf("emblem", px);
    const auto size = long(fs::file_size(path));
    const uint32_t badVersion = 99, hugeWidth = 0xFFFFFFFFu;
    // The damage is stored as a function so that it runs inside the loop, on the file as the
    // previous case left it.
    struct Case {
        const char* what;
        std::function<void()> damage;
        const char* logged;
    };
    // The offsets follow the header layout: the file's mark in bytes 0 to 7, the format version at
    // 8, the width at 16. Cutting at 10 bytes therefore leaves the mark whole but the header
    // incomplete. The flipped byte sits 123 bytes before the end, among the pixels, where just the
    // checksum can notice it.
    const Case cases[] = {
        {"cut in half", [&] { fs::resize_file(path, uintmax_t(size / 2)); }, "truncated"},
        {"cut inside the header", [&] { fs::resize_file(path, 10); }, "truncated header"},
        {"empty", [&] { fs::resize_file(path, 0); }, "truncated header"},
        {"bytes appended", [&] { std::ofstream(path, std::ios::app | std::ios::binary) << "extra"; }, "trailing bytes"},
        {"another kind of file", [&] { Patch(path, 0, "GARBAGE!", 8); }, "not a sprite cache file"},
        {"another format version", [&] { Patch(path, 8, &badVersion, 4); }, "cache format 99"},
        {"absurd size", [&] { Patch(path, 16, &hugeWidth, 4); }, "bad size"},
        {"a flipped pixel", [&] { Patch(path, size - 123, "\x5a", 1); }, "pixel checksum mismatch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.damage();
        engine::LogCapture log;
        auto cache = NewCache();
        cache->Preload({{"emblem", {px, px}}}, 1.0f);
        EXPECT_EQ(log.Count(path), 1) << "one line names the file";
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(cache->Stats().diskLoads, 0);
        EXPECT_EQ(cache->Stats().rasterizations, 1);
        EXPECT_TRUE(SpritePixels(*cache, "emblem", px) == expected);

        // A second new cache proves the repair: it loads from disk without naming the file in the
        // log, and the file has its original length.
        engine::LogCapture again;
        auto next = NewCache();
        next->Preload({{"emblem", {px, px}}}, 1.0f);
        EXPECT_EQ(next->Stats().diskLoads, 1) << "the file was rewritten";
        EXPECT_FALSE(again.Contains(path));
        EXPECT_EQ(long(fs::file_size(path)), size);
    }
}

// Both versions of the art share a name and a bucket, hence one path, so the file is found but
// must be rejected because its source text differs.
TEST_F(SpriteDiskCacheTest, AnEditedSpriteMissesItsOldEntry) {
    WriteSprite("flag", SolidSvg("#ff0000"));
    NewCache()->Preload({{"flag", {64, 64}}}, 1.0f);
    WriteSprite("flag", SolidSvg("#0000ff"));
    auto edited = NewCache();
    auto px = SpritePixels(*edited, "flag", 64);
    ASSERT_FALSE(px.empty());
    // The mask drops alpha and leaves RGB. For a 64x64 texture the vector has 4097 entries with
    // the size at the end, and index 2048 is the start of row 32.
    EXPECT_EQ(px[px.size() / 2] & 0xFFFFFFu, 0x0000FFu) << "the new art, not the cached one";
    EXPECT_EQ(edited->Stats().rasterizations, 1);
    EXPECT_EQ(edited->Stats().diskLoads, 0);

    auto later = NewCache();
    px = SpritePixels(*later, "flag", 64);
    EXPECT_EQ(px[px.size() / 2] & 0xFFFFFFu, 0x0000FFu);
    EXPECT_EQ(later->Stats().diskLoads, 1) << "the entry was rewritten for the new art";
}

TEST_F(SpriteDiskCacheTest, AnUnwritableFolderOnlyCostsALogLine) {
    WriteSprite("red", SolidSvg("#ff0000"));
    // With a plain file in the place of a parent folder, the cache folder cannot be created. The
    // temporary stream closes at the end of the statement, so the file exists before the cache
    // runs.
    std::ofstream(root / "blocker") << "a file where the folder should be";
    cacheDir = (root / "blocker" / "sprites").string();
    engine::LogCapture log;
    auto cache = NewCache();
    cache->Preload({{"red", {32, 32}}}, 1.0f);
    EXPECT_EQ(cache->Stats().textures, 1);
    EXPECT_EQ(log.Count("sprite cache"), 1);
    EXPECT_TRUE(log.Contains("sprite cache " + PathOf("red", 32) + ": cannot write"));
    for (const auto& f : FilesUnder(root.string())) EXPECT_EQ(f.find(".tmp"), std::string::npos) << f;
}

// The path carries name and bucket, while the key ties the entry to the SVG text. One changed
// colour digit must change the key, and backslashes in a name become folder separators.
TEST(SpriteDiskCacheKey, DependsOnTheTextAndTheBucket) {
    const std::string a = SolidSvg("#ff0000"), b = SolidSvg("#ff0001");
    EXPECT_EQ(SpriteDiskCache::SourceKey(a, 64), SpriteDiskCache::SourceKey(a, 64));
    EXPECT_NE(SpriteDiskCache::SourceKey(a, 64), SpriteDiskCache::SourceKey(b, 64));
    EXPECT_NE(SpriteDiskCache::SourceKey(a, 64), SpriteDiskCache::SourceKey(a, 128));
    EXPECT_EQ(SpriteDiskCache("/d").PathFor("characters\\knight/torso", 192), "/d/characters/knight/torso.192.rgba");
}

}  // namespace
}  // namespace rendertest
