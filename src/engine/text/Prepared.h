#pragma once

namespace engine::text {

// How far one step of preparing a text ahead got.
enum class Prepared {
    Ready,     // laid out and rasterized: drawing it makes nothing new
    Partly,    // a step done on this thread; call again for the next one
    OnWorker,  // the text worker is laying it out: ask again in a later frame
};

}  // namespace engine::text
