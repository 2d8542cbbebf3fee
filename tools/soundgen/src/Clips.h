#pragma once
// The catalogue of rendered clips. Each clip renders from its own generator seeded by
// its file name, so adding or reordering clips never changes the others.
#include "Dsp.h"

#include <functional>
#include <string>
#include <vector>

namespace sg {

struct ClipRecipe {
    std::string name;   // file name under sounds/ without ".wav"
    std::string about;  // one line for --list
    double peakDb = -1.0;       // peak level after normalising
    double maxSeconds = 2.0;    // longer renders are faded out to this length
    bool music = false;
    std::function<Buffer(Rng&)> render;
};

// One sound effect of the catalogue (the other fields keep their defaults).
inline void AddClip(std::vector<ClipRecipe>& out, std::string name, std::string about, double peakDb,
                    std::function<Buffer(Rng&)> render) {
    ClipRecipe c;
    c.name = std::move(name);
    c.about = std::move(about);
    c.peakDb = peakDb;
    c.render = std::move(render);
    out.push_back(std::move(c));
}

void AddCombatClips(std::vector<ClipRecipe>& out);  // throws, hits, armour, deaths
void AddGameClips(std::vector<ClipRecipe>& out);    // menus, rewards, forge, streaks, spells
void AddMusicClips(std::vector<ClipRecipe>& out);

inline std::vector<ClipRecipe> AllClips() {
    std::vector<ClipRecipe> v;
    AddCombatClips(v);
    AddGameClips(v);
    AddMusicClips(v);
    return v;
}

}  // namespace sg
