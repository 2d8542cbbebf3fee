#pragma once
// The crash harness's data: every save writes one "generation" g into every entry of
// the group it saves (ints take g itself, flags its parity, enumerations and indexes
// g modulo their size, texts and dates a form of g), so a group whose entries do not
// all name one generation was torn by a crash.
#include "engine/prefs/PreferenceStore.h"
#include "engine/time/DateTime.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class GlobalContext;
namespace progress_test { struct Catalogue; }

namespace crash_harness {

enum Group { Weapons, Progress, Spells, PvP, Chests, Armour, Energy, Settings, GroupCount };
const char* GroupName(int group);

// The catalogue the helper and the checker share: three worlds of ten levels.
progress_test::Catalogue MakeCatalogue();

constexpr int kArmourPieces = 20;
// Where the dates of generation g lie.
engine::DateTime DateOf(int g);

// Puts generation g into every value of one group's live models (the helper).
void SetGeneration(GlobalContext& ctx, int group, int g);

// What the raw store holds for one group: nothing yet, one generation, or a mix.
struct GroupState {
    bool absent = false;
    std::optional<int> generation;  // set when every entry names the same one
    std::string problem;            // set when the entries disagree or some are missing
};
GroupState Inspect(const engine::PreferenceStore& prefs, const progress_test::Catalogue& catalogue, int group);

// The generation the save store loaded for a group (the helper, after LoadData), or
// nullopt when the loaded values do not agree.
std::optional<int> LoadedGeneration(GlobalContext& ctx, int group);

}  // namespace crash_harness
