#include "engine/render/SvgRaster.h"

#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace engine {
namespace {

// SDL_image rounds the scaled size up and can end one pixel over the box, leaving
// an empty column or row (a wide backdrop at 1600 came out 1601 wide with a clear
// right edge). The box is the promise; the extra line goes.
SurfacePtr CropTo(SurfacePtr s, int w, int h) {
    if (!s || w <= 0 || h <= 0 || (s->w <= w && s->h <= h)) return s;
    SurfacePtr fitted(SDL_CreateRGBSurfaceWithFormat(0, std::min(s->w, w), std::min(s->h, h), 32, s->format->format));
    if (!fitted) return s;
    SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(s.get(), nullptr, fitted.get(), nullptr);
    return fitted;
}

// Scales a surface that came out another size to exactly w x h.
SurfacePtr StretchTo(SurfacePtr s, int w, int h) {
    if (!s || (s->w == w && s->h == h)) return s;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, s->format->format));
    if (!out) return s;
    SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
    SDL_BlitScaled(s.get(), nullptr, out.get(), nullptr);
    return out;
}

SurfacePtr Load(std::string_view svg, int w, int h, std::string* error) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    if (!rw) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SurfacePtr s(IMG_LoadSizedSVG_RW(rw, w, h));
    SDL_RWclose(rw);
    if (!s && error) *error = IMG_GetError();
    return s;
}

struct Attribute {
    size_t begin = 0, end = 0;  // the whole ` name="value"`, within the tag
    std::string_view value;
};

// An attribute of a start tag by its exact name (so "width" is not "stroke-width").
std::optional<Attribute> FindAttribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !std::strchr(" \t\r\n", tag[at - 1])) continue;
        size_t eq = at + name.size();
        while (eq < tag.size() && std::strchr(" \t\r\n", tag[eq])) ++eq;
        if (eq >= tag.size() || tag[eq] != '=') continue;
        size_t open = tag.find_first_of("\"'", eq);
        if (open == std::string_view::npos) return std::nullopt;
        size_t close = tag.find(tag[open], open + 1);
        if (close == std::string_view::npos) return std::nullopt;
        return Attribute{at - 1, close + 1, tag.substr(open + 1, close - open - 1)};
    }
    return std::nullopt;
}

// "120" or "120px" as a number; anything else (a percentage, centimetres) is not plain.
std::optional<float> PlainLength(std::string_view v) {
    if (v.size() > 2 && v.substr(v.size() - 2) == "px") v.remove_suffix(2);
    float out = 0;
    auto r = std::from_chars(v.data(), v.data() + v.size(), out);
    if (r.ec != std::errc() || r.ptr != v.data() + v.size() || !(out > 0)) return std::nullopt;
    return out;
}

}  // namespace

SurfacePtr RasterizeSvg(std::string_view svg, int box, std::string* error) {
    return CropTo(Load(svg, box, box, error), box, box);
}

namespace {

bool AnyVisiblePixel(SDL_Surface& s) {
    SDL_LockSurface(&s);
    bool visible = false;
    for (int y = 0; y < s.h && !visible; ++y) {
        const auto* row = static_cast<const uint8_t*>(s.pixels) + y * s.pitch;
        for (int x = 0; x < s.w && !visible; ++x) {
            Uint32 pixel = 0;
            std::memcpy(&pixel, row + x * s.format->BytesPerPixel, s.format->BytesPerPixel);
            Uint8 r, g, b, a;
            SDL_GetRGBA(pixel, s.format, &r, &g, &b, &a);
            visible = a > 0;
        }
    }
    SDL_UnlockSurface(&s);
    return visible;
}

}  // namespace

SvgInk SvgInkAt(std::string_view svg, int box, std::string* error) {
    SurfacePtr surface = RasterizeSvg(svg, box, error);
    if (!surface) return SvgInk::Unreadable;
    return AnyVisiblePixel(*surface) ? SvgInk::Drawn : SvgInk::Blank;
}

std::optional<std::string> SvgResized(std::string_view svg, int width, int height) {
    size_t open = svg.find("<svg");
    while (open != std::string_view::npos && open + 4 < svg.size() && !std::strchr(" \t\r\n>", svg[open + 4]))
        open = svg.find("<svg", open + 4);
    if (open == std::string_view::npos) return std::nullopt;
    size_t close = open;
    for (char quote = 0; ++close < svg.size();) {
        if (quote) quote = svg[close] == quote ? 0 : quote;
        else if (svg[close] == '"' || svg[close] == '\'') quote = svg[close];
        else if (svg[close] == '>') break;
    }
    if (close >= svg.size()) return std::nullopt;
    if (svg[close - 1] == '/') --close;  // an empty <svg/>: keep its slash after the new attributes

    std::string tag(svg.substr(open, close - open));
    std::string viewBox;
    if (auto vb = FindAttribute(tag, "viewBox")) {
        viewBox = std::string(vb->value);
    } else {
        auto w = FindAttribute(tag, "width"), h = FindAttribute(tag, "height");
        auto pw = w ? PlainLength(w->value) : std::nullopt, ph = h ? PlainLength(h->value) : std::nullopt;
        if (!pw || !ph) return std::nullopt;
        viewBox = "0 0 " + std::to_string(*pw) + " " + std::to_string(*ph);
    }
    for (std::string_view name : {"width", "height", "viewBox", "preserveAspectRatio"})
        if (auto a = FindAttribute(tag, name)) tag.erase(a->begin, a->end - a->begin);
    tag += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"" + viewBox +
           "\" preserveAspectRatio=\"none\"";
    return std::string(svg.substr(0, open)) + tag + std::string(svg.substr(close));
}

SurfacePtr RasterizeSvgAt(std::string_view svg, int width, int height, std::string* error) {
    if (std::optional<std::string> resized = SvgResized(svg, width, height))
        if (SurfacePtr s = Load(*resized, width, height, error))
            return StretchTo(CropTo(std::move(s), width, height), width, height);
    // A root this cannot resize: the picture in its own shape, scaled once here.
    return StretchTo(RasterizeSvg(svg, std::max(width, height), error), width, height);
}

}  // namespace engine
