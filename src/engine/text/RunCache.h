#pragma once
// Textures of shaped runs, white on transparent, keyed by face, pixel size, script
// and text; colour comes from SDL_SetTextureColorMod at draw time, so one texture
// serves every colour. Bounded by pixel memory: the least recently used go first,
// but never one used since the last BeginUse() (everything a draw call needs stays).
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

namespace engine::text {

struct RunTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int baseline = 0;  // rows from the texture's top to the baseline
    size_t bytes = 0;
};

class RunCache {
public:
    RunCache(SDL_Renderer* renderer, size_t budgetBytes);
    ~RunCache();
    RunCache(const RunCache&) = delete;
    RunCache& operator=(const RunCache&) = delete;

    // Starts a new draw call: what it uses is safe from eviction until the next one.
    void BeginUse() { ++_stamp; }
    // The cached texture, marked as just used, or nullptr.
    const RunTexture* Find(const std::string& key);
    // Uploads a rendered run (the surface stays the caller's); nullptr on failure.
    const RunTexture* Insert(const std::string& key, SDL_Surface* surface, int baseline);
    // Marks a texture found earlier as just used (a pointer is good while Epoch() is unchanged).
    void Touch(const RunTexture* texture);
    // Changes whenever a texture is freed.
    uint64_t Epoch() const { return _epoch; }

    void SetBudget(size_t bytes);
    size_t Budget() const { return _budget; }
    void Clear();

    int Count() const { return int(_entries.size()); }
    size_t Bytes() const { return _bytes; }
    long Evictions() const { return _evictions; }

private:
    struct Node {
        std::string key;
        RunTexture run;
        uint64_t stamp = 0;
    };
    void Evict();

    SDL_Renderer* _renderer;
    size_t _budget;
    std::list<Node> _lru;  // most recent first
    std::unordered_map<std::string, std::list<Node>::iterator> _entries;
    std::unordered_map<const RunTexture*, std::list<Node>::iterator> _byPointer;
    size_t _bytes = 0;
    uint64_t _stamp = 1;
    uint64_t _epoch = 0;
    long _evictions = 0;
};

}  // namespace engine::text
