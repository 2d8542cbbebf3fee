#pragma once
// Saves what the renderer has drawn so far this frame (call before Present) as a PNG.
#include <SDL.h>

#include <string>

namespace engine {

// Returns false, after logging the path and the reason, when it cannot.
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& pngPath);

}  // namespace engine
