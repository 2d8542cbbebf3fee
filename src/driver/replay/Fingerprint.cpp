/*
 * Boils the executable, the asset folders and the saves down to hex digests that can be compared
 * as strings. Files are fed in as bytes, folders as sorted relative paths with contents, so where
 * a folder lies does not change its digest.
 */
#include "driver/replay/Fingerprint.h"

#include "engine/core/Digest.h"
#include "engine/prefs/PrefsCommand.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace driver {
namespace fs = std::filesystem;
namespace {

void AddFile(engine::Digest& d, const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> buf(1 << 16);
    while (in) {
        in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
        // The last read usually comes up short and ends the loop, but its bytes still count, so
        // gcount is used and not the buffer size.
        d.Bytes(buf.data(), static_cast<size_t>(in.gcount()));
    }
}

// Every file under the folder by its path inside it, in name order.
void AddFolder(engine::Digest& d, const fs::path& root) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    // Directory iteration has no promised order; without the sort, equal folders could give
    // different digests.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        d.Text(fs::relative(f, root, ec).generic_string());
        AddFile(d, f);
    }
}

}  // namespace

std::string BuildId() {
    engine::Digest d;
    AddFile(d, "/proc/self/exe");
    return d.Hex();
}

std::string DataSetId(const std::string& assetRoot) {
    engine::Digest d;
    for (const char* folder : {"config", "templates", "animations", "pvp"}) {
        // The name goes in even when the folder is missing, so a file moved between folders
        // changes the digest.
        d.Text(folder);
        AddFolder(d, fs::path(assetRoot) / folder);
    }
    return d.Hex();
}

std::string SavesId(const std::string& dataDir, const std::string& cloudDir) {
    engine::Digest d;
    std::error_code ec;
    std::ostringstream entries, errors;
    // A folder not made yet holds what an empty one holds: nothing.
    const int rc = fs::is_directory(dataDir, ec) ? engine::RunPrefsDump(dataDir, entries, errors) : 0;
    d.Int(rc);
    // A successful dump with no output counts as an empty list, which makes a missing folder equal
    // to an empty one.
    d.Text(rc == 0 && entries.str().empty() ? "[]\n" : entries.str());
    d.Text("remote");
    if (fs::is_regular_file(fs::path(dataDir) / "remote-config.json", ec)) AddFile(d, fs::path(dataDir) / "remote-config.json");
    d.Text("cloud");
    AddFolder(d, cloudDir);
    return d.Hex();
}

}  // namespace driver
