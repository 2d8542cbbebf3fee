// svgpreview: look at the game's SVG art the way the game will rasterize it.
//
// Every image goes through SDL_image's IMG_LoadSizedSVG_RW (nanosvg inside), so what
// the sheets show is what the game gets, quirks included.
//
//   svgpreview sheet -o out.png [-s 128 | -W 256 -H 118] [-c 8] [-p 8] [-b checker|grey|dark|white|sky]
//                    [--no-labels] FILE_OR_DIR...
//       Contact sheet: every SVG fitted into a cell, grid order = argument order
//       (directories expand to their *.svg, sorted by name).
//   svgpreview sheet -o out.png --scale F [-w 1800] FILE_OR_DIR...
//       Every SVG at its own size times F (a UI drawn at scale F), in rows up to -w wide.
//
//   svgpreview lint [-r] [--allow-edge] FILE_OR_DIR...
//       Checks each file against what the game's rasterizer handles (no text, filters,
//       masks, clip paths, <use>, CSS), that it has viewBox/width/height, that every
//       url(#id) resolves, that gradient coordinates are percentages, and that it
//       rasterizes to something visible. -r goes into subfolders.
//       Exit status 1 if any file has an error.
//
//   svgpreview rig -o out.png -k skeleton.json -d CHARACTERS_DIR [--ppu 60] [--poses rest,throw]
//                  [--mirror] [--wrap N] [-b ...] SET[:HEAD_SVG]...
//       Assembles the cutout puppet from skeleton.json for each outfit set (one row per set,
//       one column per pose; --mirror adds the enemy-facing copy; --wrap N puts N
//       cells on a row instead). SET:HEAD_SVG swaps the
//       head for another sprite (path relative to CHARACTERS_DIR, without .svg).
//
//   svgpreview crop -o out.png -x X -y Y -W W -H H [--scale F] IN.png
//       Cuts a rectangle out of a screenshot (and scales it, nearest pixel), to look
//       at a sprite where the game drew it at its real size.
//
//   svgpreview scene -o out.png -a ASSETS_SPRITES_DIR [--backdrop meadow] [--floor floor]
//                    [--player default] [--enemy knight] [-W 1302 -H 600] [--span 65]
//       A mock battle screen (backdrop, floor, fighters, a thrown weapon on its arc,
//       bars) to judge the art together at phone-like scale.
#include <SDL.h>
#include <SDL_image.h>
#ifdef SVGPREVIEW_TTF
#include <SDL_ttf.h>
#endif
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Turns SVG files into PNG pictures for judging by eye, or into a printed list of problems. main
// parses the arguments once and hands them to one command, whose return value becomes the exit
// status. SVG art enters through loadSvg, which gives ARGB8888 surfaces. The sheets blit those
// straight onto a canvas, while the rig and scene commands turn them into textures and draw
// through a software renderer that targets the canvas. Those textures live in a cache the command
// owns, and they must go before the renderer, which must go before the canvas. Labels are written
// on the finished surface, and savePng comes last.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A file that can't be opened gives the same empty string as an empty file, so callers test the
// text and not a separate error.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Rasterize an SVG file to fit inside w x h (aspect preserved; 0 = auto).
Surface loadSvg(const fs::path& p, int w, int h) {
    // The memory stream only points into this string, so the string has to stay alive and
    // unchanged until the stream is closed below.
    std::string data = readFile(p);
    if (data.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), (int)data.size());
    // The loader keeps the aspect ratio, so the result can be smaller than w x h in one direction.
    // A 100x50 drawing asked for at 128x128 comes back as 128x64. Callers therefore place the
    // image by its real size, not by the size they asked for.
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    // The image loader leaves the stream open, so it is closed here, before the result is tested,
    // and the failure path releases it too.
    SDL_RWclose(rw);
    if (!s) return nullptr;
    // Normalise the pixel format so every consumer can read pixels the same way.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    // The conversion made a separate surface, so the loader's one is released here and the caller
    // owns just the converted copy.
    SDL_FreeSurface(s);
    return Surface(c);
}

// A new surface starts with all bytes zero, which in this format is fully transparent black.
// Callers that want an opaque sheet fill it first.
Surface makeCanvas(int w, int h) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

// Paints one cell, not the whole surface, so the cells of a sheet can sit on a differently
// coloured gutter. A name that matches no branch falls through to plain grey, which is how "grey"
// itself works.
void fillBackground(SDL_Surface* s, const std::string& bg, SDL_Rect r, int checker = 12) {
    auto rgb = [&](Uint8 R, Uint8 G, Uint8 B) { return SDL_MapRGB(s->format, R, G, B); };
    if (bg == "checker") {
        for (int y = r.y; y < r.y + r.h; y += checker)
            for (int x = r.x; x < r.x + r.w; x += checker) {
                // Squares in the last column and row are cut to the rectangle so they don't spill
                // into the gutter. With a 128 pixel cell and 12 pixel squares, the eleventh square
                // starts at 120 and is 8 wide.
                SDL_Rect c{x, y, std::min(checker, r.x + r.w - x), std::min(checker, r.y + r.h - y)};
                // Parity is counted from the cell's own corner, so each cell starts with a light
                // square wherever it lies on the sheet.
                bool odd = (((x - r.x) / checker) + ((y - r.y) / checker)) & 1;
                SDL_FillRect(s, &c, odd ? rgb(150, 150, 150) : rgb(190, 190, 190));
            }
    } else if (bg == "dark") {
        SDL_FillRect(s, &r, rgb(40, 42, 48));
    } else if (bg == "white") {
        SDL_FillRect(s, &r, rgb(250, 250, 250));
    } else if (bg == "sky") {
        for (int y = 0; y < r.h; ++y) {
            // t runs from 0 on the top row to 1 on the bottom one, taking the colour from
            // (120,180,235) to (200,230,250). The max keeps a one-row rectangle from dividing by
            // zero.
            float t = (float)y / std::max(1, r.h - 1);
            SDL_Rect line{r.x, r.y + y, r.w, 1};
            SDL_FillRect(s, &line, rgb((Uint8)(120 + 80 * t), (Uint8)(180 + 50 * t), (Uint8)(235 + 15 * t)));
        }
    } else {
        SDL_FillRect(s, &r, rgb(128, 128, 128));
    }
}

// Keeps the order of the arguments and sorts only within each directory. A path that is not a
// directory is passed on unchecked, whatever its extension, so a mistyped name shows up later as a
// file that fails to load.
std::vector<fs::path> expandInputs(const std::vector<std::string>& args, bool recursive = false) {
    std::vector<fs::path> out;
    for (const auto& a : args) {
        fs::path p(a);
        if (fs::is_directory(p)) {
            std::vector<fs::path> found;
            auto take = [&](const fs::directory_entry& e) {
                if (e.path().extension() == ".svg") found.push_back(e.path());
            };
            if (recursive)
                for (auto& e : fs::recursive_directory_iterator(p)) take(e);
            else
                for (auto& e : fs::directory_iterator(p)) take(e);
            // Directory iteration has no defined order, so without the sort the grid positions
            // could differ between machines.
            std::sort(found.begin(), found.end());
            out.insert(out.end(), found.begin(), found.end());
        } else {
            out.push_back(p);
        }
    }
    return out;
}

#ifdef SVGPREVIEW_TTF
// Stays null when the font library or all the candidate fonts fail to open. Labels then draw
// nothing and labelHeight gives 0, so the pictures are still made, just without names.
TTF_Font* g_font = nullptr;
void openFont() {
    const char* candidates[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf",
                                "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                "/usr/share/fonts/TTF/DejaVuSans.ttf"};
    if (TTF_Init() != 0) return;
    // The first font that exists and opens wins. One that exists but fails to open leaves g_font
    // null, and the loop goes on to the next path.
    for (const char* c : candidates)
        if (fs::exists(c) && (g_font = TTF_OpenFont(c, 11))) return;
}
void drawLabel(SDL_Surface* dst, const std::string& text, int cx, int y, int maxw) {
    if (!g_font || text.empty()) return;
    SDL_Surface* t = TTF_RenderUTF8_Blended(g_font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!t) return;
    // The box is centred on cx with 2 pixels to spare on each side. A 200 pixel text with maxw 128
    // at cx 100 gives a box from 34, 132 wide, and text from 36.
    SDL_Rect bgr{cx - std::min(t->w, maxw) / 2 - 2, y, std::min(t->w, maxw) + 4, t->h};
    SDL_FillRect(dst, &bgr, SDL_MapRGB(dst->format, 20, 20, 24));
    // Text that is too wide loses its right end, so the start of the name stays readable.
    SDL_Rect src{0, 0, std::min(t->w, maxw), t->h};
    SDL_Rect d{cx - src.w / 2, y, src.w, src.h};
    SDL_BlitSurface(t, &src, dst, &d);
    SDL_FreeSurface(t);
}
// Layout code reads this before the canvas exists, to reserve room under each cell, so openFont
// has to run before any command.
int labelHeight() { return g_font ? TTF_FontLineSkip(g_font) : 0; }
#else
void openFont() {}
void drawLabel(SDL_Surface*, const std::string&, int, int, int) {}
int labelHeight() { return 0; }
#endif

struct Args {
    // Keys keep their dashes, as in "-o" or "--scale". A repeated option overwrites the earlier
    // value.
    std::map<std::string, std::string> opt;
    std::set<std::string> flags;
    std::vector<std::string> pos;
    std::string get(const std::string& k, const std::string& d = "") const {
        auto it = opt.find(k);
        return it == opt.end() ? d : it->second;
    }
    // The default applies only when the option is absent. A value that doesn't start with a number
    // reads as 0.
    int geti(const std::string& k, int d) const {
        auto it = opt.find(k);
        return it == opt.end() ? d : std::atoi(it->second.c_str());
    }
};

// Only names in flagNames stand alone; any other dashed word takes the next argument as its value.
// A new switch must be added to the set in main, or it would swallow the file name after it.
Args parseArgs(int argc, char** argv, int start, const std::set<std::string>& flagNames) {
    Args a;
    for (int i = start; i < argc; ++i) {
        std::string s = argv[i];
        // A lone "-" counts as a positional argument, because an option needs at least one
        // character after the dash.
        if (s.size() > 1 && s[0] == '-') {
            if (flagNames.count(s)) {
                a.flags.insert(s);
            } else if (i + 1 < argc) {
                // The value is taken without looking at it, so "-x -5" stores "-5" and negative
                // numbers work. An option at the very end with no value is dropped.
                a.opt[s] = argv[++i];
            }
        } else {
            a.pos.push_back(s);
        }
    }
    return a;
}

bool savePng(SDL_Surface* s, const std::string& out) {
    if (IMG_SavePNG(s, out.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", out.c_str(), IMG_GetError());
        return false;
    }
    std::printf("wrote %s (%dx%d)\n", out.c_str(), s->w, s->h);
    return true;
}

// Looks only inside the opening <svg ...> tag, so a width on some inner shape can't be mistaken
// for the picture's own. When it returns false, value is left as it was.
bool rootAttr(const std::string& svg, const std::string& attr, std::string& value) {
    auto start = svg.find("<svg");
    if (start == std::string::npos) return false;
    auto end = svg.find('>', start);
    std::string tag = svg.substr(start, end - start);
    // The whitespace in front of the name keeps "width" from matching inside "stroke-width". Only
    // values in double quotes are recognised.
    std::regex re("[\\s]" + attr + "\\s*=\\s*\"([^\"]*)\"");
    std::smatch m;
    if (std::regex_search(tag, m, re)) {
        value = m[1];
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- sheet
// --scale F: every sprite at its own size (its width and height) times F, laid out
// in rows no wider than -w pixels: what a screen drawn at that UI scale shows.
int cmdSheetScaled(const Args& a, const std::vector<fs::path>& files) {
    float scale = std::stof(a.get("--scale", "1"));
    int maxW = a.geti("-w", 1800), pad = a.geti("-p", 8);
    bool labels = !a.flags.count("--no-labels");
    int lh = labels ? labelHeight() + 2 : 0;
    // Images are kept with their positions because the sheet size is known only after the last one
    // has been placed. The first loop lays out, the second draws.
    struct Item { Surface img; std::string name; int x = 0, y = 0; };
    std::vector<Item> items;
    int x = pad, y = pad, rowH = 0, W = 0, failures = 0;
    for (const auto& f : files) {
        std::string svg = readFile(f), w, h;
        // Fallback size in pixels, used unscaled when width or height is missing from the root
        // tag.
        int iw = 64, ih = 64;
        if (rootAttr(svg, "width", w) && rootAttr(svg, "height", h)) {
            // stof reads the leading number and ignores a unit, so "24px" at scale 1.5 gives 36.
            // The lower limit of 1 matters because 0 would mean automatic size to the loader.
            iw = std::max(1, (int)std::lround(std::stof(w) * scale));
            ih = std::max(1, (int)std::lround(std::stof(h) * scale));
        }
        Surface img = loadSvg(f, iw, ih);
        if (!img) {
            std::fprintf(stderr, "FAILED %s: %s\n", f.c_str(), IMG_GetError());
            ++failures;
            continue;
        }
        // The x > pad test lets an image wider than the limit still take a row of its own. Without
        // it, such an image would open a new row even when the current one is empty.
        if (x > pad && x + img->w > maxW) {
            x = pad;
            y += rowH + lh + pad;
            rowH = 0;
        }
        items.push_back({std::move(img), f.stem().string(), x, y});
        // img was moved into the list on the line before, so its size has to be read through
        // items.back() from here on.
        x += items.back().img->w + pad;
        rowH = std::max(rowH, items.back().img->h);
        W = std::max(W, x);
    }
    Surface sheet = makeCanvas(std::max(W, 1), y + rowH + lh + pad);
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 60, 62, 70));
    for (auto& it : items) {
        SDL_Rect cell{it.x, it.y, it.img->w, it.img->h};
        fillBackground(sheet.get(), a.get("-b", "checker"), cell);
        SDL_SetSurfaceBlendMode(it.img.get(), SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(it.img.get(), nullptr, sheet.get(), &cell);
        // Sprites narrower than 60 pixels still get 60 pixels of label, so small icons keep a
        // readable name.
        if (labels) drawLabel(sheet.get(), it.name, it.x + it.img->w / 2, it.y + it.img->h + 1, std::max(it.img->w, 60));
    }
    if (!savePng(sheet.get(), a.get("-o", "sheet.png"))) return 1;
    return failures ? 1 : 0;
}

int cmdSheet(const Args& a) {
    auto files = expandInputs(a.pos);
    if (files.empty()) {
        std::fprintf(stderr, "sheet: no input files\n");
        return 2;
    }
    if (a.opt.count("--scale")) return cmdSheetScaled(a, files);
    int size = a.geti("-s", 128);
    int cw = a.geti("-W", size), ch = a.geti("-H", size);
    // Without -c, takes as many columns as fit in about 1400 pixels, but no more than there are
    // files. Cells of 128 give 1400 / 136 = 10 columns, and three files give 3. The inner max
    // keeps one column for cells wider than that.
    int cols = a.geti("-c", std::min<int>((int)files.size(), std::max(1, 1400 / (cw + 8))));
    std::string bg = a.get("-b", "checker");
    bool labels = !a.flags.count("--no-labels");
    int pad = a.geti("-p", 8), lh = labels ? labelHeight() + 2 : 0;
    // Rounds up so a partly filled last row counts: 25 files in 10 columns give (25 + 9) / 10 = 3
    // rows.
    int rows = ((int)files.size() + cols - 1) / cols;
    int W = pad + cols * (cw + pad), H = pad + rows * (ch + lh + pad);
    Surface sheet = makeCanvas(W, H);
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 60, 62, 70));
    int failures = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        int cx = pad + (int)(i % cols) * (cw + pad);
        int cy = pad + (int)(i / cols) * (ch + lh + pad);
        SDL_Rect cell{cx, cy, cw, ch};
        fillBackground(sheet.get(), bg, cell);
        Surface img = loadSvg(files[i], cw, ch);
        std::string name = files[i].stem().string();
        if (!img) {
            std::fprintf(stderr, "FAILED %s: %s\n", files[i].c_str(), IMG_GetError());
            // A file that fails keeps its cell, painted magenta, so the files after it stay at the
            // positions printed for them.
            SDL_FillRect(sheet.get(), &cell, SDL_MapRGB(sheet->format, 200, 0, 200));
            ++failures;
        } else {
            SDL_SetSurfaceBlendMode(img.get(), SDL_BLENDMODE_BLEND);
            // Centres the image, since the aspect-preserving load can leave it narrower or lower
            // than the cell.
            SDL_Rect d{cx + (cw - img->w) / 2, cy + (ch - img->h) / 2, img->w, img->h};
            SDL_BlitSurface(img.get(), nullptr, sheet.get(), &d);
        }
        if (labels) drawLabel(sheet.get(), name, cx + cw / 2, cy + ch + 1, cw);
        // Prints the index with its zero-based row and column, which lets a cell be traced to its
        // file even when labels are off or cut short.
        std::printf("%3zu r%d c%d %s\n", i, (int)(i / cols), (int)(i % cols), files[i].c_str());
    }
    if (!savePng(sheet.get(), a.get("-o", "sheet.png"))) return 1;
    return failures ? 1 : 0;
}

// ---------------------------------------------------------------- lint
// A gradient coordinate written as a plain number (x2="1"): nanosvg reads those as
// 0..1 of nothing and paints the whole shape in the last stop.
std::vector<std::string> plainGradientNumbers(const std::string& svg) {
    std::vector<std::string> found;
    std::regex grad("<(linear|radial)Gradient[^>]*>");
    std::regex coord("\\s(x1|y1|x2|y2|cx|cy|r|fx|fy)=\"([^\"]*)\"");
    for (auto g = std::sregex_iterator(svg.begin(), svg.end(), grad); g != std::sregex_iterator(); ++g) {
        std::string tag = (*g)[0];
        // With userSpaceOnUse the coordinates are plain numbers in the drawing's own units, so
        // those gradients are exempt. Any other gradient has each listed value without a percent
        // sign reported, x1="0" included.
        if (tag.find("userSpaceOnUse") != std::string::npos) continue;
        for (auto c = std::sregex_iterator(tag.begin(), tag.end(), coord); c != std::sregex_iterator(); ++c)
            if ((*c)[2].str().find('%') == std::string::npos) found.push_back((*c)[1].str() + "=\"" + (*c)[2].str() + "\"");
    }
    return found;
}

int cmdLint(const Args& a) {
    auto files = expandInputs(a.pos, a.flags.count("-r") > 0);
    // These are searched as plain text in the whole file, so a match inside an XML comment counts
    // too. One construct can give several errors: an xlink:href attribute matches both
    // "xlink:href" and "href=".
    const char* forbidden[] = {"<text", "<tspan", "<filter", "filter=", "<mask", "mask=", "<clipPath",
                               "clip-path", "<use", "<style", "class=", "style=", "<image", "<pattern",
                               "<symbol", "<marker", "xlink:href", "href=", "<foreignObject"};
    int bad = 0, warned = 0;
    for (const auto& f : files) {
        std::string svg = readFile(f);
        std::vector<std::string> errs, warns;
        for (const char* t : forbidden)
            if (svg.find(t) != std::string::npos) errs.push_back(std::string("uses ") + t);
        std::string v;
        if (!rootAttr(svg, "viewBox", v)) errs.push_back("no viewBox");
        if (!rootAttr(svg, "width", v)) errs.push_back("no width");
        if (!rootAttr(svg, "height", v)) errs.push_back("no height");
        // All ids are collected before any url(#...) is looked up, so a shape may refer to a
        // gradient defined further down the file.
        std::set<std::string> ids;
        std::regex idre("\\sid=\"([^\"]+)\"");
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), idre); it != std::sregex_iterator(); ++it)
            if (!ids.insert((*it)[1]).second) errs.push_back("duplicate id " + (*it)[1].str());
        std::regex urlre("url\\(#([^)]+)\\)");
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), urlre); it != std::sregex_iterator(); ++it)
            if (!ids.count((*it)[1])) errs.push_back("dangling url(#" + (*it)[1].str() + ")");
        for (const auto& g : plainGradientNumbers(svg)) errs.push_back("gradient coordinate without %: " + g);
        // Size only warns, and warnings don't change the exit status.
        if (svg.size() > 24000) warns.push_back("large file (" + std::to_string(svg.size()) + " bytes)");
        Surface img = loadSvg(f, 256, 256);
        if (!img) {
            errs.push_back(std::string("does not rasterize: ") + IMG_GetError());
        } else {
            int visible = 0, edge = 0;
            SDL_LockSurface(img.get());
            for (int y = 0; y < img->h; ++y) {
                // Rows are stepped by pitch, which is in bytes and may be larger than four times
                // the width.
                auto* row = (Uint32*)((Uint8*)img->pixels + y * img->pitch);
                for (int x = 0; x < img->w; ++x) {
                    // loadSvg guarantees ARGB8888, which puts alpha in the top byte. Pixels with
                    // alpha of 16 or less are ignored, so a faint antialiased fringe counts
                    // neither as visible nor as touching the edge.
                    Uint8 al = row[x] >> 24;
                    if (al > 16) {
                        ++visible;
                        if (x == 0 || y == 0 || x == img->w - 1 || y == img->h - 1) ++edge;
                    }
                }
            }
            SDL_UnlockSurface(img.get());
            if (visible == 0) errs.push_back("rasterizes to nothing");
            if (edge > 0 && !a.flags.count("--allow-edge")) warns.push_back("art touches the canvas edge (" + std::to_string(edge) + " px)");
        }
        for (auto& e : errs) std::printf("ERROR %s: %s\n", f.c_str(), e.c_str());
        for (auto& w : warns) std::printf("warn  %s: %s\n", f.c_str(), w.c_str());
        // Adds 1 per file however many messages it had, so the summary counts files and not
        // findings.
        bad += !errs.empty();
        warned += !warns.empty();
    }
    std::printf("lint: %zu files, %d with errors, %d with warnings\n", files.size(), bad, warned);
    return bad ? 1 : 0;
}

// ---------------------------------------------------------------- rig
struct Bone {
    // An empty parent marks a root bone. An empty sprite makes a pure joint, which moves its
    // children but is not drawn.
    std::string name, parent, sprite;
    float x = 0, y = 0;       // joint position in the parent's frame (world units, y up)
    float angle = 0;          // rest angle (degrees, counter-clockwise)
    float w = 0, h = 0;       // sprite size in world units
    float px = 0.5f, py = 0.5f;  // pivot, 0..1 from the sprite's bottom-left
    // Lower values are drawn first and so end up behind. Equal values keep their order in the JSON
    // file.
    int order = 0;
};

// Poses hold only differences from the rest angles. A pose or bone that isn't listed adds nothing,
// so an unknown pose name simply shows the puppet at rest.
struct Skeleton {
    std::vector<Bone> bones;
    std::map<std::string, std::map<std::string, float>> poses;  // pose -> bone -> extra angle
    std::map<std::string, std::array<float, 2>> roots;            // pose -> root offset
};

Skeleton loadSkeleton(const fs::path& p) {
    Skeleton sk;
    // Text that isn't valid JSON throws here, and that includes the empty string readFile gives
    // for a missing file. A bone must have "name" and "joint", read with at(), which throws when
    // they are absent; the other keys have defaults.
    json j = json::parse(readFile(p));
    for (auto& b : j.at("bones")) {
        Bone bone;
        bone.name = b.at("name");
        bone.parent = b.value("parent", "");
        bone.sprite = b.value("sprite", "");
        bone.x = b.at("joint")[0];
        bone.y = b.at("joint")[1];
        bone.angle = b.value("angle", 0.0f);
        if (b.contains("size")) {
            bone.w = b["size"][0];
            bone.h = b["size"][1];
        }
        if (b.contains("pivot")) {
            bone.px = b["pivot"][0];
            bone.py = b["pivot"][1];
        }
        bone.order = b.value("order", 0);
        sk.bones.push_back(bone);
    }
    if (j.contains("poses"))
        for (auto& [pose, v] : j["poses"].items()) {
            for (auto& [bone, ang] : v.items()) {
                // "root_offset" shares the object with the bone angles but holds an [x, y] pair,
                // so it is taken out first. A bone of that name could not be posed.
                if (bone == "root_offset") sk.roots[pose] = {ang[0].get<float>(), ang[1].get<float>()};
                else sk.poses[pose][bone] = ang.get<float>();
            }
        }
    return sk;
}

struct WorldXf {
    float x, y, a;  // joint in character space (y up), world angle in degrees
};

// Turns each bone's offset and angle, relative to its parent, into a position and angle in
// character space. A child needs its parent's result first. Bones whose parent never resolves are
// left out of the map.
std::map<std::string, WorldXf> solve(const Skeleton& sk, const std::string& pose) {
    std::map<std::string, WorldXf> out;
    const auto* extra = sk.poses.count(pose) ? &sk.poses.at(pose) : nullptr;
    // Bones are listed parents-first in skeleton.json; loop until all resolved anyway.
    for (int pass = 0; pass < 8 && out.size() < sk.bones.size(); ++pass)
        for (auto& b : sk.bones) {
            if (out.count(b.name)) continue;
            float add = 0;
            // The extra angle goes into this bone's world angle, from which its children start, so
            // bending an upper bone carries the whole limb along.
            if (extra && extra->count(b.name)) add = extra->at(b.name);
            if (b.parent.empty()) {
                float ox = 0, oy = 0;
                if (sk.roots.count(pose)) ox = sk.roots.at(pose)[0], oy = sk.roots.at(pose)[1];
                out[b.name] = {b.x + ox, b.y + oy, b.angle + add};
            } else if (out.count(b.parent)) {
                auto p = out[b.parent];
                // Rotates the joint offset by the parent's world angle, then adds the parent's
                // joint. With the parent at (1, 2) turned 90 degrees, an offset of (0.5, 0) lands
                // at (1, 2.5).
                float r = p.a * (float)M_PI / 180.f;
                float wx = p.x + b.x * std::cos(r) - b.y * std::sin(r);
                float wy = p.y + b.x * std::sin(r) + b.y * std::cos(r);
                out[b.name] = {wx, wy, p.a + b.angle + add};
            }
        }
    return out;
}

// Draw one character with its feet-origin at (ox, oy) pixels, ppu pixels per world unit.
void drawRig(SDL_Renderer* ren, const Skeleton& sk, const fs::path& charDir, const std::string& set,
             const std::string& headOverride, const std::string& pose, float ox, float oy, float ppu, bool mirror,
             std::map<std::string, SDL_Texture*>& cache) {
    auto xf = solve(sk, pose);
    std::vector<const Bone*> order;
    for (auto& b : sk.bones)
        if (!b.sprite.empty()) order.push_back(&b);
    // Has to be a stable sort, so that parts with the same order value don't swap layers.
    std::stable_sort(order.begin(), order.end(), [](auto* l, auto* r) { return l->order < r->order; });
    for (const Bone* b : order) {
        fs::path file = charDir / set / (b->sprite + ".svg");
        if (b->sprite == "head" && !headOverride.empty()) file = charDir / (headOverride + ".svg");
        int sw = std::max(1, (int)std::lround(b->w * ppu)), sh = std::max(1, (int)std::lround(b->h * ppu));
        // The size is part of the key because one file may be needed at several sizes, each
        // rasterized anew instead of stretched. cmdScene builds its keys the same way and shares
        // the cache with this function.
        std::string key = file.string() + "@" + std::to_string(sw) + "x" + std::to_string(sh);
        SDL_Texture* tex = nullptr;
        if (cache.count(key)) {
            tex = cache[key];
        } else {
            Surface s = loadSvg(file, sw, sh);
            if (!s) {
                std::fprintf(stderr, "missing part %s\n", file.c_str());
                // Remembering the failure as null means a missing part is reported once and not
                // for each character that uses it.
                cache[key] = nullptr;
                continue;
            }
            tex = SDL_CreateTextureFromSurface(ren, s.get());
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            cache[key] = tex;
        }
        if (!tex) continue;
        int tw, th;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        const WorldXf& w = xf[b->name];
        // Character space has y up and the screen has y down, so y is subtracted. Mirroring
        // negates x around the character's origin.
        float jx = ox + (mirror ? -w.x : w.x) * ppu;
        float jy = oy - w.y * ppu;
        // The pivot is measured on the real texture size, which may be smaller than the size asked
        // for. With px 0.25 and a 40 pixel texture it lies at 10, or at 30 when mirrored, because
        // the flip moves that point to the other side.
        float pivx = (mirror ? 1.f - b->px : b->px) * tw;
        float pivy = (1.f - b->py) * th;
        // Shifting the sprite back by its pivot and rotating around that same pivot keeps the
        // joint at (jx, jy) for any angle. The rotation centre is relative to dst, not to the
        // screen.
        SDL_FRect dst{jx - pivx, jy - pivy, (float)tw, (float)th};
        SDL_FPoint c{pivx, pivy};
        double ang = mirror ? w.a : -w.a;  // SDL rotates clockwise in screen space
        SDL_RenderCopyExF(ren, tex, nullptr, &dst, ang, &c, mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
}

// Empty entries are dropped, so "rest,,throw" gives two items.
std::vector<std::string> splitList(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream ss(s);
    std::string item;
    while (std::getline(ss, item, ','))
        if (!item.empty()) out.push_back(item);
    return out;
}

int cmdRig(const Args& a) {
    Skeleton sk = loadSkeleton(a.get("-k", "assets/sprites/characters/skeleton.json"));
    fs::path dir = a.get("-d", "assets/sprites/characters");
    float ppu = (float)a.geti("--ppu", 60);
    auto poses = splitList(a.get("--poses", "rest"));
    bool mirror = a.flags.count("--mirror");
    std::string bg = a.get("-b", "grey");
    auto sets = a.pos.empty() ? std::vector<std::string>{"default"} : a.pos;
    // A cell is 3.4 by 4.4 world units, 204 by 264 pixels at the default 60. The feet stand half a
    // unit above its bottom, on the ground line drawn below.
    int cellW = (int)(ppu * 3.4f), cellH = (int)(ppu * 4.4f);
    int per = (int)poses.size() * (mirror ? 2 : 1);  // cells per set
    // --wrap N: N cells per row (default: one row per set)
    int cols = a.geti("--wrap", per);
    int total = (int)sets.size() * per;
    // --wrap only changes how the running cell index is folded into rows; which set and pose a
    // cell shows still follows from that index and per.
    int rows = (total + cols - 1) / cols;
    int lh = labelHeight() + 2, pad = 6;
    int W = pad + cols * (cellW + pad), H = pad + rows * (cellH + lh + pad);
    Surface canvas = makeCanvas(W, H);
    SDL_FillRect(canvas.get(), nullptr, SDL_MapRGB(canvas->format, 60, 62, 70));
    auto cellOf = [&](int i) { return SDL_Point{pad + (i % cols) * (cellW + pad), pad + (i / cols) * (cellH + lh + pad)}; };
    for (int i = 0; i < total; ++i) {
        SDL_Point o = cellOf(i);
        SDL_Rect cell{o.x, o.y, cellW, cellH};
        fillBackground(canvas.get(), bg, cell);
        SDL_Rect ground{cell.x, cell.y + cellH - (int)(ppu * 0.5f), cellW, 1};
        SDL_FillRect(canvas.get(), &ground, SDL_MapRGB(canvas->format, 90, 70, 50));
    }
    // Draws into the canvas pixels directly, so the backgrounds painted above stay underneath the
    // puppets.
    SDL_Renderer* ren = SDL_CreateSoftwareRenderer(canvas.get());
    std::map<std::string, SDL_Texture*> cache;
    std::vector<std::string> labels(total);
    for (int i = 0; i < total; ++i) {
        std::string set = sets[i / per], head;
        // Splits at the first colon: "default:enemy_heads/boss" draws the set "default" with the
        // head from enemy_heads/boss.svg.
        if (auto colon = set.find(':'); colon != std::string::npos) {
            head = set.substr(colon + 1);
            set = set.substr(0, colon);
        }
        int c = i % per;
        // With --mirror each pose takes two neighbouring cells, the second one flipped. For two
        // sets and two poses per is 4, so cell 5 is set 1, c = 1: the first pose, mirrored.
        const std::string& pose = poses[c / (mirror ? 2 : 1)];
        bool mir = mirror && (c % 2 == 1);
        SDL_Point o = cellOf(i);
        drawRig(ren, sk, dir, set, head, pose, o.x + cellW * 0.5f, o.y + cellH - ppu * 0.5f, ppu, mir, cache);
        labels[i] = sets[i / per] + " / " + pose + (mir ? " (enemy)" : "");
    }
    // The renderer may queue its drawing, and this makes it reach the canvas before labels are
    // added and the file is saved.
    SDL_RenderPresent(ren);
    for (auto& [k, t] : cache)
        if (t) SDL_DestroyTexture(t);
    // Destroying a renderer also frees its textures, so the cached ones are released before it and
    // must not be touched afterwards.
    SDL_DestroyRenderer(ren);
    for (int i = 0; i < total; ++i) {
        SDL_Point o = cellOf(i);
        drawLabel(canvas.get(), labels[i], o.x + cellW / 2, o.y + cellH + 1, cellW);
    }
    return savePng(canvas.get(), a.get("-o", "rig.png")) ? 0 : 1;
}

// ---------------------------------------------------------------- scene
int cmdScene(const Args& a) {
    fs::path root = a.get("-a", "assets/sprites");
    int W = a.geti("-W", 1302), H = a.geti("-H", 600);
    float span = (float)a.geti("--span", 60);  // world units visible across the screen
    // Sizes and positions below are in world units times this factor. The defaults give 1302 / 60
    // = 21.7 pixels per unit.
    float ppu = W / span;
    Surface canvas = makeCanvas(W, H);
    SDL_FillRect(canvas.get(), nullptr, SDL_MapRGB(canvas->format, 0, 0, 0));
    SDL_Renderer* ren = SDL_CreateSoftwareRenderer(canvas.get());
    std::map<std::string, SDL_Texture*> cache;
    // Loads through the cache that drawRig also uses. A failed load is stored as null, so it is
    // reported once and then skipped by blit.
    auto tex = [&](const fs::path& p, int w, int h) -> SDL_Texture* {
        std::string key = p.string() + "@" + std::to_string(w) + "x" + std::to_string(h);
        if (cache.count(key)) return cache[key];
        Surface s = loadSvg(p, w, h);
        SDL_Texture* t = s ? SDL_CreateTextureFromSurface(ren, s.get()) : nullptr;
        if (!t) std::fprintf(stderr, "missing %s\n", p.c_str());
        else SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        cache[key] = t;
        return t;
    };
    // Places a sprite by its centre and its real texture size. The angle is in degrees, clockwise
    // on screen, around that centre.
    auto blit = [&](const fs::path& p, float cx, float cy, float w, float h, double ang = 0, bool flip = false) {
        SDL_Texture* t = tex(p, std::max(1, (int)std::lround(w)), std::max(1, (int)std::lround(h)));
        if (!t) return;
        int tw, th;
        SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
        SDL_FRect d{cx - tw / 2.f, cy - th / 2.f, (float)tw, (float)th};
        SDL_RenderCopyExF(ren, t, nullptr, &d, ang, nullptr, flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    };
    // backdrop stretched over the whole view
    blit(root / "backdrops" / (a.get("--backdrop", "meadow") + ".svg"), W / 2.f, H / 2.f, (float)W, (float)H);
    // floor strip: tile 8 x 2 world units, top surface at 2 units above the bottom
    float floorTop = H - 2.0f * ppu;
    // step by the rasterized tile width so the strip has no seams
    fs::path floorSvg = root / "backdrops" / (a.get("--floor", "floor") + ".svg");
    float tileH = 2.f * ppu;
    int tileW = 0, tileHpx = 0;
    // Asks for the same rounded size as the blit in the loop, so both get the same cached texture
    // and the step equals the width really drawn.
    if (SDL_Texture* t = tex(floorSvg, (int)std::lround(8.f * ppu), (int)std::lround(tileH)))
        SDL_QueryTexture(t, nullptr, nullptr, &tileW, &tileHpx);
    // The tileW test also ends the loop when the floor is missing, where a step of 0 would never
    // advance.
    for (int x = 0; tileW > 0 && x < W; x += tileW)
        blit(floorSvg, x + tileW / 2.f, floorTop - 0.4f * ppu + tileHpx / 2.f, 8.f * ppu, tileH);
    Skeleton sk = loadSkeleton(root / "characters" / "skeleton.json");
    fs::path chars = root / "characters";
    float groundY = floorTop;
    std::string player = a.get("--player", "default"), enemy = a.get("--enemy", "knight");
    // Characters stand 6 units from the left edge and 14 and 7 units from the right, so a
    // different --span changes the gap between the sides but not these margins.
    float px = 6 * ppu, ex1 = W - 14 * ppu, ex2 = W - 7 * ppu;
    drawRig(ren, sk, chars, player, "", "throw", px, groundY, ppu, false, cache);
    drawRig(ren, sk, chars, enemy, "", "rest", ex1, groundY, ppu, true, cache);
    drawRig(ren, sk, chars, enemy, "enemy_heads/boss", "rest", ex2, groundY, ppu, true, cache);
    // the arc of a throw from the player's hand to the first enemy, with the weapon in flight
    float g = 9.8f, T = 2.4f;
    float sx = px / ppu + 0.6f, sy = 3.0f;
    // The speeds are chosen so the arc comes back to its starting height exactly at T, above the
    // first enemy. With T = 2.4, vy is 11.76 and the top, at t = 1.2, is about 10 units above the
    // ground.
    float vx = (ex1 / ppu - sx) / T, vy = 0.5f * g * T;
    auto at = [&](float t) { return SDL_FPoint{(sx + vx * t) * ppu, groundY - (sy + vy * t - 0.5f * g * t * t) * ppu}; };
    // The dots cover only the rising half of the arc, one each 0.1 s, leaving the falling half to
    // the weapons.
    for (float t = 0.1f; t < 0.5f * T; t += T / 24.f) {
        SDL_FPoint d = at(t);
        blit(root / "ui" / "trajectory_dot.svg", d.x, d.y, 0.35f * ppu, 0.35f * ppu);
    }
    auto weapons = splitList(a.get("--weapons", "anvil"));
    for (size_t i = 0; i < weapons.size(); ++i) {
        // The first weapon is at 62% of the flight, just past the top. Each further one is 12%
        // later and turned another 20 degrees, so several can be compared in one picture.
        SDL_FPoint w = at(T * (0.62f + 0.12f * i));
        blit(root / "weapons" / (weapons[i] + ".svg"), w.x, w.y, 1.6f * ppu, 1.6f * ppu, 20.0 * i);
    }
    // bars above heads
    for (float x : {px, ex1, ex2}) {
        // The fill is shifted so both bars begin near the same left edge: the background box spans
        // -1.2 to 1.2 units around x and the fill box -1.15 to 0.55, which reads as a partly
        // drained bar.
        blit(root / "ui" / "health_bar_bg.svg", x, groundY - 3.7f * ppu, 2.4f * ppu, 0.4f * ppu);
        blit(root / "ui" / "health_bar_fill.svg", x - 0.3f * ppu, groundY - 3.7f * ppu, 1.7f * ppu, 0.26f * ppu);
    }
    blit(root / "ui" / "power_bar_bg.svg", px, groundY - 4.3f * ppu, 2.4f * ppu, 0.4f * ppu);
    blit(root / "ui" / "power_bar_fill.svg", px - 0.45f * ppu, groundY - 4.3f * ppu, 1.4f * ppu, 0.26f * ppu);
    SDL_RenderPresent(ren);
    for (auto& [k, t] : cache)
        if (t) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(ren);
    return savePng(canvas.get(), a.get("-o", "scene.png")) ? 0 : 1;
}

// ---------------------------------------------------------------- crop
int cmdCrop(const Args& a) {
    if (a.pos.empty()) {
        std::fprintf(stderr, "crop: no input file\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(a.pos[0].c_str());
    if (!loaded) {
        std::fprintf(stderr, "crop: cannot read %s: %s\n", a.pos[0].c_str(), IMG_GetError());
        return 1;
    }
    Surface in(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_FreeSurface(loaded);
    // Without options this is the whole picture. Only the first positional argument is used as
    // input.
    SDL_Rect r{a.geti("-x", 0), a.geti("-y", 0), a.geti("-W", in->w), a.geti("-H", in->h)};
    float scale = std::stof(a.get("--scale", "1"));
    Surface out = makeCanvas(std::max(1, (int)(r.w * scale)), std::max(1, (int)(r.h * scale)));
    // Copies the pixels with their alpha as they are. Blending them onto the transparent canvas
    // would alter half-transparent ones.
    SDL_SetSurfaceBlendMode(in.get(), SDL_BLENDMODE_NONE);
    // The scale comes entirely from the two rectangle sizes: a 100x50 cut at --scale 3 fills a
    // 300x150 canvas.
    SDL_Rect d{0, 0, out->w, out->h};
    if (SDL_BlitScaled(in.get(), &r, out.get(), &d) != 0) {
        std::fprintf(stderr, "crop: %s\n", SDL_GetError());
        return 1;
    }
    return savePng(out.get(), a.get("-o", "crop.png")) ? 0 : 1;
}

void usage() {
    std::fprintf(stderr,
                 "usage: svgpreview sheet|lint|rig|scene|crop [options] FILES...\n"
                 "  see the comment at the top of tools/svgpreview/svgpreview.cpp\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        usage();
        return 2;
    }
    // Must be set before SDL_Init. The dummy driver needs no display, so the tool also runs on a
    // machine without a screen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    openFont();
    std::string cmd = argv[1];
    // Parsing starts after the command word. The listed names are the switches that take no value.
    Args a = parseArgs(argc, argv, 2, {"--no-labels", "--mirror", "--allow-edge", "-r"});
    // Status 2 stands for wrong usage, here an unknown command. The commands return 0 on success
    // and 1 when a file fails or can't be written.
    int rc = 2;
    if (cmd == "sheet") rc = cmdSheet(a);
    else if (cmd == "lint") rc = cmdLint(a);
    else if (cmd == "rig") rc = cmdRig(a);
    else if (cmd == "scene") rc = cmdScene(a);
    else if (cmd == "crop") rc = cmdCrop(a);
    else usage();
    // The commands hold their surfaces in local variables, so those are already freed when the
    // libraries shut down here.
    IMG_Quit();
    SDL_Quit();
    return rc;
}
