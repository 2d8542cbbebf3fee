/*
 * Keeps uploaded textures in a list ordered by last use, with one map by key and one by address
 * pointing into it. Each use moves a node to the front and stamps it with the current draw call's
 * number, so stamps fall towards the back and eviction can stop at the first node of this call.
 * Freeing a texture changes the epoch, which tells holders of pointers to look them up again.
 */
#include "engine/text/RunCache.h"

#include "engine/log/Log.h"

namespace engine::text {

RunCache::RunCache(SDL_Renderer* renderer, size_t budgetBytes) : _renderer(renderer), _budget(budgetBytes) {}

RunCache::~RunCache() { Clear(); }

const RunTexture* RunCache::Find(const std::string& key) {
    auto it = _entries.find(key);
    if (it == _entries.end()) return nullptr;
    _lru.splice(_lru.begin(), _lru, it->second);
    it->second->stamp = _stamp;
    return &it->second->run;
}

void RunCache::Touch(const RunTexture* texture) {
    auto it = _byPointer.find(texture);
    if (it == _byPointer.end()) return;
    _lru.splice(_lru.begin(), _lru, it->second);
    it->second->stamp = _stamp;
}

const RunTexture* RunCache::Insert(const std::string& key, SDL_Surface* surface, int baseline) {
    if (auto it = _entries.find(key); it != _entries.end()) return Find(key);
    SDL_Texture* t = SDL_CreateTextureFromSurface(_renderer, surface);
    if (!t) {
        Log::Error(std::string("text: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    Node node;
    node.key = key;
    node.run = {t, surface->w, surface->h, baseline, size_t(surface->w) * size_t(surface->h) * 4};
    node.stamp = _stamp;
    _lru.push_front(std::move(node));
    _entries[key] = _lru.begin();
    // List nodes stay in place in memory when spliced, so this address is good as a key until the
    // node is erased.
    _byPointer[&_lru.front().run] = _lru.begin();
    _bytes += _lru.front().run.bytes;
    const RunTexture* result = &_lru.front().run;
    Evict();
    return result;
}

void RunCache::Evict() {
    // May stop above the budget when all that is left belongs to the current draw call. A node
    // just inserted has its stamp too, so Insert can return it.
    while (_bytes > _budget && !_lru.empty() && _lru.back().stamp != _stamp) {
        Node& n = _lru.back();
        SDL_DestroyTexture(n.run.texture);
        _bytes -= n.run.bytes;
        _byPointer.erase(&n.run);
        _entries.erase(n.key);
        _lru.pop_back();
        ++_evictions;
        ++_epoch;
    }
}

void RunCache::SetBudget(size_t bytes) {
    _budget = bytes;
    ++_stamp;  // nothing is in use between draw calls
    Evict();
}

void RunCache::Clear() {
    for (auto& n : _lru) SDL_DestroyTexture(n.run.texture);
    _lru.clear();
    _entries.clear();
    _byPointer.clear();
    _bytes = 0;
    ++_epoch;
}

}  // namespace engine::text
