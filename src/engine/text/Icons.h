#pragma once
// Inline icon images for <sprite index=N>: N indexes a table of names under
// assets/sprites/icons/. The game owns the table (its icon enum decides the order);
// this is the artist's list of files, for games and tools that have no table yet.
#include <string>
#include <vector>

namespace engine::text {

std::vector<std::string> DefaultIconNames();

}  // namespace engine::text
