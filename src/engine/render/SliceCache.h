#pragma once
// Nine-slice sprites composed at the size they are drawn. A sliced panel is nine
// stretched copies of pieces of one texture each frame; on the software renderer a
// stretched copy costs three to four times a plain one (~4 ns a pixel against ~1.4
// blended, 2.1 against 0.3 opaque), and a screen of buttons and panels is a few
// hundred of them. A grid drawn at one size kSettleFrames frames in a row is composed
// once into a texture of that very size (the nine pieces copied into a render
// target as they would be onto the screen), which is then copied pixel for pixel.
//
// Keys are the sprite, the source texture and the grid up to its position, so a
// panel that moves keeps its texture and one that animates its size never settles
// (and its sizes are forgotten after kForgetFrames frames unused). At most one grid
// is composed a frame: composing costs what drawing it did. A lost render target
// (SDL_RENDER_TARGETS_RESET) takes the textures' pixels with it: Clear().
#include "engine/render/FrameRun.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// Where the nine pieces come from and go to: the source texture's texel edges and
// the screen's whole-pixel edges, left to right and top to bottom.
struct SliceGrid {
    int sx[4] = {}, sy[4] = {};
    int dx[4] = {}, dy[4] = {};
    int Width() const { return dx[3] - dx[0]; }
    int Height() const { return dy[3] - dy[0]; }
    // Piece (col, row): its texels, its pixels on the screen, and where it sits in
    // the grid composed at its size.
    SDL_Rect Source(int col, int row) const {
        return {sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
    }
    SDL_Rect Screen(int col, int row) const {
        return {dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
    }
    SDL_Rect Composed(int col, int row) const {
        SDL_Rect r = Screen(col, row);
        r.x -= dx[0];
        r.y -= dy[0];
        return r;
    }
};

class SliceCache {
public:
    SliceCache(SDL_Renderer* renderer, uint32_t format);
    ~SliceCache();
    SliceCache(const SliceCache&) = delete;
    SliceCache& operator=(const SliceCache&) = delete;

    // The grid composed at its size (piece (col, row) at dx[col] - dx[0],
    // dy[row] - dy[0]), once it has been asked for in kSettleFrames frames in a row;
    // nullptr until then (draw the pieces from the source).
    SDL_Texture* Get(std::string_view sprite, SDL_Texture* source, const SliceGrid& grid);
    // Once a frame, after drawing: frames are what settling and forgetting count.
    void EndFrame();
    void Clear();
    // Frames drawn one at a time far apart (a headless run's screenshots): a grid is
    // composed the first time it is asked for, as if it had held still.
    void SetSettleAtOnce(bool on) { _settleAtOnce = on; }

    int Composed() const;  // textures held
    static constexpr int kSettleFrames = 30;
    static constexpr int kForgetFrames = 120;

private:
    struct Entry {
        FrameRun run;
        SDL_Texture* texture = nullptr;
    };
    SDL_Texture* Compose(SDL_Texture* source, const SliceGrid& grid);
    void Forget();

    SDL_Renderer* _renderer;
    uint32_t _format;
    std::unordered_map<std::string, Entry> _entries;
    uint64_t _frame = 1;
    int _composedThisFrame = 0;
    bool _unsupported = false;  // no render targets here
    bool _settleAtOnce = false;
};

}  // namespace engine
