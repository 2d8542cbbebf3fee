#pragma once
// The checks of `validate-assets` that read whole files the way the game reads them,
// beside the record checks of AssetValidator: every language's translation exists,
// parses, has every text id en.json has, and writes sound markup; every template and
// animation parses; every SVG sprite rasterizes to something visible.
#include <ostream>

// Writes one line per problem ("<file>: <problem>") to out; returns how many.
int CheckAssetFiles(std::ostream& out);
