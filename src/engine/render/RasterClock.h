#pragma once
// Time spent inside SDL's drawing calls, summed while counting is on. With the
// software renderer (the headless driver, a machine without a GPU) each call
// rasterizes its pixels before it returns, so this is the renderer's share of a
// frame; the rest is the game's own work (update, layout, font and texture loads,
// issuing the draws). Benchmarks turn it on to tell the two apart; off, a scope costs
// one relaxed load.
//
//   { RasterClock::Scope s; SDL_RenderCopyF(...); }
#include <SDL.h>

#include <atomic>
#include <cstdint>

namespace engine {

class RasterClock {
public:
    static void SetCounting(bool on) { Counting().store(on, std::memory_order_relaxed); }
    // Seconds counted so far (main thread: every drawing call is made there).
    static double Seconds() { return double(Ticks()) / double(SDL_GetPerformanceFrequency()); }

    class Scope {
    public:
        Scope() : _start(Counting().load(std::memory_order_relaxed) ? SDL_GetPerformanceCounter() : 0) {}
        ~Scope() {
            if (_start) Ticks() += SDL_GetPerformanceCounter() - _start;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        uint64_t _start;
    };

private:
    static std::atomic<bool>& Counting() {
        static std::atomic<bool> on{false};
        return on;
    }
    static uint64_t& Ticks() {
        static uint64_t ticks = 0;
        return ticks;
    }
};

}  // namespace engine
