#pragma once
// What a recording is tied to: this build of the game, the data set it plays with and
// the saves a run starts from. Each is a digest in hex; two runs that differ in one
// cannot replay one another.
#include <string>

namespace driver {

// The running executable's bytes.
std::string BuildId();
// The data that decides play, under the asset folder: configs, templates, animations,
// the PvP names (not sprites, sounds or texts: nothing is decided by them).
std::string DataSetId(const std::string& assetRoot);
// The decoded preference entries in the data folder and the cloud slot files.
std::string SavesId(const std::string& dataDir, const std::string& cloudDir);

}  // namespace driver
