#pragma once
// What the localized screens need without the whole game: the shipped scenes config
// and translations, a context holding them and LM, a text system with the game's icon
// table on an offscreen renderer of the phone-landscape reference size, and a UI
// system drawing one root canvas.
#include "../support/AudioStandIns.h"
#include "engine/input/TouchInput.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "game/config/ConfigLoader.h"
#include "game/config/ScenesConfig.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/Game.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/AudioConfig.h"
#include "game/services/LM.h"
#include "game/services/SafeAreaManager.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace l10n {

using RecordingOutput = test_support::RecordingOutput;
using NoVibration = test_support::RecordingVibration;

// A code point as "U+0E01 'ก'" for failure messages.
inline std::string Describe(char32_t cp) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", unsigned(cp));
    std::string utf8;
    if (cp < 0x80) utf8 += char(cp);
    else if (cp < 0x800) utf8 += {char(0xC0 | (cp >> 6)), char(0x80 | (cp & 0x3F))};
    else if (cp < 0x10000)
        utf8 += {char(0xE0 | (cp >> 12)), char(0x80 | ((cp >> 6) & 0x3F)), char(0x80 | (cp & 0x3F))};
    else
        utf8 += {char(0xF0 | (cp >> 18)), char(0x80 | ((cp >> 12) & 0x3F)), char(0x80 | ((cp >> 6) & 0x3F)),
                 char(0x80 | (cp & 0x3F))};
    return std::string(hex) + " '" + utf8 + "'";
}

class L10nWorld {
public:
    static constexpr int W = 1560, H = 720;

    // layoutWorker: texts prepared ahead are laid out on the text worker, as in the game.
    explicit L10nWorld(bool layoutWorker = false) {
        engine::ui::RegisterUiComponents();
        RegisterSafeAreaComponents();
        engine::PrefabLibrary::ClearCache();
        scenes = LoadConfigAsset<ScenesConfig>("ScenesConfig");
        if (scenes) scenes->Load();
        context.Platform = &platform;
        context.ScenesConfig = scenes.get();
        lm = std::make_unique<LM>(context);
        context.LM = lm.get();
        if (scenes) lm->Initialize(*scenes);
        renderer = engine::Renderer::CreateOffscreen(W, H);
        if (renderer) {
            engine::text::TextOptions options;
            options.iconNames = Game::TextIconNames();
            options.layoutWorker = layoutWorker;
            texts = std::make_unique<engine::text::TextSystem>(*renderer, options);
            platform.Texts = texts.get();
        }
        ui = std::make_unique<engine::ui::UiSystem>(scene);
        ui->SetScreenSize(W, H);
        canvas = engine::ui::CreateCanvas(scene, "Canvas", W, H);
    }
    ~L10nWorld() {
        ui.reset();
        scene.Clear();
        texts.reset();
        renderer.reset();
    }

    void Frame() { ui->Update({}, 1.0f / 60.0f); }
    // Draws the UI over black and reads the frame back (top-left origin, ARGB).
    std::vector<uint32_t> Draw() {
        renderer->Clear({0, 0, 0, 255});
        ui->Draw(*renderer);
        std::vector<uint32_t> pixels(size_t(W) * H);
        if (SDL_RenderReadPixels(renderer->Native(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), W * 4) != 0)
            ADD_FAILURE() << SDL_GetError();
        return pixels;
    }

    GamePlatform platform;
    GlobalContext context;
    std::unique_ptr<ScenesConfig> scenes;
    std::unique_ptr<LM> lm;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::text::TextSystem> texts;
    engine::Scene scene;
    std::unique_ptr<engine::ui::UiSystem> ui;
    engine::ui::Canvas* canvas = nullptr;
};

// A fixture for the game's screens on an L10nWorld: a preference store in a fresh
// temporary folder (closed and removed at the end) and the game's audio on recording
// stand-ins. SetUp calls OpenStore first and InstallAudio once whatever the audio
// reads at install (the settings model) is in the context.
class ScreenFixture : public ::testing::Test {
protected:
    void OpenStore(const std::string& tag) {
        ASSERT_NE(world.scenes, nullptr);
        dataDir = std::filesystem::temp_directory_path() /
                  (tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(std::random_device{}()));
        prefs = engine::PreferenceStore::Open(dataDir.string());
        ASSERT_NE(prefs, nullptr);
        world.platform.Prefs = prefs.get();
    }
    void InstallAudio() {
        audioConfig = LoadConfigAsset<AudioConfig>("AudioConfig");
        ASSERT_NE(audioConfig, nullptr);
        world.context.AudioConfig = audioConfig.get();
        audio = world.scene.CreateObject("Audio")->AddComponent<AudioManager>(output, vibration);
        audio->Install(world.context);
        world.context.AudioManager = audio;
    }
    void TearDown() override {
        prefs.reset();
        world.platform.Prefs = nullptr;
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }
    // The text the translation file has for an id in a language, decorated as Word
    // does, read by an LM of its own (no store: it must not store the language).
    std::string WordIn(Language language, int id) {
        GamePlatform quiet;
        GlobalContext ctx;
        ctx.Platform = &quiet;
        LM reader(ctx);
        reader.Initialize(*world.scenes);
        reader.LoadLanguage(language);
        return reader.Word(id);
    }

    L10nWorld world;
    std::filesystem::path dataDir;
    std::unique_ptr<engine::PreferenceStore> prefs;
    std::unique_ptr<AudioConfig> audioConfig;
    RecordingOutput output;
    NoVibration vibration;
    AudioManager* audio = nullptr;
    engine::TouchInput input;
};

}  // namespace l10n
