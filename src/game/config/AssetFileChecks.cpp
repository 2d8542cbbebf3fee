/*
 * Reads translations, templates, animations and SVG sprites from the asset root and reports what
 * the readers complain about. One FileChecks object goes through the four checks in turn; it
 * writes each problem at once and keeps the running count that CheckAssetFiles returns. The usual
 * path is to list the names in a folder, run the matching reader inside Logged, then judge the
 * result it gave back. A failing file does not stop the others from being checked.
 */
#include "game/config/AssetFileChecks.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"
#include "engine/render/SvgRaster.h"
#include "engine/scene/Prefab.h"
#include "engine/text/RichText.h"
#include "game/services/LM.h"
#include "game/services/TranslationFile.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class FileChecks {
public:
    explicit FileChecks(std::ostream& out) : _out(out) {}
    int Count() const { return _count; }

    void Problem(const std::string& file, const std::string& text) {
        _out << file << ": " << text << "\n";
        ++_count;
    }

    // Runs a reader of the game; every warning or error it logs is a problem of file.
    template <class Read>
    auto Logged(const std::string& file, Read&& read) {
        // The listener writes into this local list, so it is removed before the list goes out of
        // scope. The problems are written after the reader has finished, and its result is passed
        // on for the caller to judge.
        std::vector<std::string> lines;
        const int listener = engine::Log::AddListener([&lines](engine::LogLevel level, std::string_view message) {
            if (level >= engine::LogLevel::Warning) lines.emplace_back(message);
        });
        auto result = read();
        engine::Log::RemoveListener(listener);
        for (const auto& line : lines) Problem(file, line);
        return result;
    }

    // The asset names (relative, no extension) of the files under folder with that extension.
    static std::vector<std::string> Names(const std::string& folder, const std::string& extension) {
        std::vector<std::string> names;
        // Names are relative to the folder: under templates, ui/button.json becomes "ui/button",
        // with forward slashes on every platform. A folder that cannot be opened sets ec, and the
        // list stays empty.
        const fs::path root = fs::path(engine::AssetStore::Root()) / folder;
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (it->is_regular_file() && it->path().extension() == extension)
                names.push_back(fs::relative(it->path(), root).replace_extension().generic_string());
        // Directory order is unspecified; sorting keeps the report the same from run to run.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::ostream& _out;
    int _count = 0;
};

std::string File(const std::string& name, const char* extension) {
    return engine::AssetStore::PathOf(name, extension);
}

// --- translations ------------------------------------------------------------------

std::optional<std::map<int, std::string>> ReadTranslation(FileChecks& c, Language language) {
    // Gives the texts by id, or nothing when the language is missing or unreadable, so the
    // comparison of ids skips that language. Faulty markup is reported but does not discard the
    // texts.
    const std::string name = LM::ResourceName(language);
    const std::string file = File(name, ".json");
    if (!engine::AssetStore::Exists(name, ".json")) {
        c.Problem(file, "missing: " + std::string(EnumName(language)) + " has no texts");
        return std::nullopt;
    }
    std::map<int, std::string> words;
    const bool read = c.Logged(file, [&] {
        auto text = engine::AssetStore::ReadText(name, ".json");
        return text && ParseTranslation(*text, file, words);
    });
    if (!read) return std::nullopt;
    for (const auto& [id, text] : words)
        for (const std::string& problem : engine::text::MarkupProblems(text))
            c.Problem(file, "text " + std::to_string(id) + ": " + problem);
    return words;
}

void CheckTranslations(FileChecks& c) {
    std::map<Language, std::map<int, std::string>> all;
    for (Language language : EnumValues<Language>())
        if (auto words = ReadTranslation(c, language)) all.emplace(language, std::move(*words));
    auto english = all.find(Language::en);
    if (english == all.end()) return;  // reported above; nothing to compare with
    // English is compared with itself too, which finds nothing. The test runs one way: an id that
    // another language has and English lacks is not reported.
    for (const auto& [language, words] : all) {
        std::vector<int> missing;
        for (const auto& [id, text] : english->second)
            if (!words.count(id)) missing.push_back(id);
        if (missing.empty()) continue;
        std::string ids;
        // At most ten ids are spelled out: with 13 missing, the line lists the first ten and ends
        // in "and 3 more".
        for (size_t i = 0; i < missing.size() && i < 10; ++i) ids += (i ? ", " : "") + std::to_string(missing[i]);
        if (missing.size() > 10) ids += " and " + std::to_string(missing.size() - 10) + " more";
        c.Problem(File(LM::ResourceName(language), ".json"),
                  std::to_string(missing.size()) + " text ids of en.json are missing: " + ids);
    }
}

// --- templates and animations ---------------------------------------------------------

void CheckTemplates(FileChecks& c) {
    // Starts from an empty cache, so a template loaded earlier in the process cannot stand in for
    // reading its file here.
    engine::PrefabLibrary::ClearCache();
    for (const std::string& name : FileChecks::Names("templates", ".json")) {
        const std::string file = File("templates/" + name, ".json");
        const nlohmann::json* desc = c.Logged(file, [&] { return engine::PrefabLibrary::Get(name); });
        if (!desc) c.Problem(file, "does not parse as a template");
        else if (!desc->is_object()) c.Problem(file, "is not a template object");
    }
}

void CheckAnimations(FileChecks& c) {
    engine::AnimationLibrary::ClearCache();
    for (const std::string& name : FileChecks::Names("animations", ".json")) {
        const std::string asset = "animations/" + name;
        const std::string file = File(asset, ".json");
        // The sprite library is neither a clip nor a controller, so it is only loaded as JSON and
        // must have an object at its root.
        if (name == "sprite_library") {
            auto json = c.Logged(file, [&] { return engine::AssetStore::LoadJson(asset); });
            if (json && !json->is_object()) c.Problem(file, "is not an object of categories");
            continue;
        }
        // The attachment points are read with the skeleton they belong to.
        bool ok = false;
        if (name == "attachment_points") {
            ok = c.Logged(file, [] { return engine::AnimationLibrary::SkeletonAsset() != nullptr; });
        } else if (auto json = c.Logged(file, [&] { return engine::AssetStore::LoadJson(asset); })) {
            // A root object with "states" is read as a controller and anything else as a clip. The
            // plain JSON load comes first because this choice needs the content.
            const bool controller = json->is_object() && json->contains("states");
            ok = c.Logged(file, [&] {
                return controller ? engine::AnimationLibrary::Controller(name) != nullptr
                                  : engine::AnimationLibrary::Clip(name) != nullptr;
            });
        }
        if (!ok) c.Problem(file, "does not parse as an animation");
    }
}

// --- sprites -----------------------------------------------------------------------

void CheckSprites(FileChecks& c) {
    constexpr int kBox = 64;  // enough to see that something is drawn
    for (const std::string& name : FileChecks::Names("sprites", ".svg")) {
        const std::string file = File("sprites/" + name, ".svg");
        auto text = c.Logged(file, [&] { return engine::AssetStore::ReadText("sprites/" + name, ".svg"); });
        // A file that gives no text has nothing to rasterize; what the reader logged has already
        // been counted.
        if (!text) continue;
        std::string why;
        switch (engine::SvgInkAt(*text, kBox, &why)) {
            case engine::SvgInk::Unreadable: c.Problem(file, "does not rasterize: " + why); break;
            case engine::SvgInk::Blank: c.Problem(file, "rasterizes to nothing visible"); break;
            case engine::SvgInk::Drawn: break;
        }
    }
}

}  // namespace

int CheckAssetFiles(std::ostream& out) {
    FileChecks c(out);
    CheckTranslations(c);
    CheckTemplates(c);
    CheckAnimations(c);
    CheckSprites(c);
    return c.Count();
}
