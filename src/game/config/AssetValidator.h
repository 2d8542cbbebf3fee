#pragma once
// `GAME validate-assets`: loads every configuration asset the start-up loads, the
// nickname list and the sound table, and checks what no single reader can see: that
// every name one asset uses exists in the asset that defines it, that every sprite,
// template, sound and text id the data names is there, and that the numbers make
// sense (weights above 0, contiguous bands, non-empty level tables, an experience
// curve that stays positive ...). Reader complaints (missing fields, wrong types,
// unknown keys) count as problems too, and so do the whole-file checks of
// AssetFileChecks (translations, templates, animations, SVGs).
//
// Writes one line per problem to `out`, then a summary line. Returns 0 when the
// assets are consistent, 1 otherwise (the process exit code).
#include <ostream>

int ValidateAssets(std::ostream& out);
