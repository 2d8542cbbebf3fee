#pragma once
// The localized screens on the started game (TestGame, no mode entered, no stage)
// with the shipped scenes config and translations, a text system with the game's icon
// table on an offscreen renderer of the phone-landscape reference size, and a UI
// system drawing one root canvas. The UI is the test's own: the manager's text feed
// is watched only where a test asks for it.
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Prefab.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/Game.h"
#include "game/config/ScenesConfig.h"
#include "game/services/AudioConfig.h"
#include "game/services/LM.h"
#include "support/LanguageReader.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace l10n {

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
    explicit L10nWorld(bool layoutWorker = false) : texts(MakeTexts(layoutWorker)), context(StartGame()) {
        engine::PrefabLibrary::ClearCache();
        ui->SetScreenSize(W, H);
        canvas = engine::ui::CreateCanvas(scene, "Canvas", W, H);
    }
    ~L10nWorld() {
        ui.reset();
        game.Stop();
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

    test_support::TestGame game{test_support::OnScreen(W, H)};
    engine::Scene& scene = game.scene;
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::CreateOffscreen(W, H);
    std::unique_ptr<engine::text::TextSystem> texts;
    std::unique_ptr<engine::ui::UiSystem> ui = std::make_unique<engine::ui::UiSystem>(scene);
    GlobalContext& context;
    ScenesConfig* scenes = context.ScenesConfig;
    LM* lm = context.LM;
    engine::ui::Canvas* canvas = nullptr;

private:
    std::unique_ptr<engine::text::TextSystem> MakeTexts(bool layoutWorker) {
        if (!renderer) return nullptr;
        engine::text::TextOptions options;
        options.iconNames = Game::TextIconNames();
        options.layoutWorker = layoutWorker;
        return std::make_unique<engine::text::TextSystem>(*renderer, options);
    }
    GlobalContext& StartGame() {
        game.platform.Texts = texts.get();
        game.Start(test_support::Bare());
        return game.Ctx();
    }
};

// A fixture for the game's screens on an L10nWorld: the game's store (in memory) and
// its audio on the recorders.
class ScreenFixture : public ::testing::Test {
protected:
    // The text the translation file has for an id in a language, decorated as Word
    // does, read by a manager of its own (this game's choice stays as it is).
    std::string WordIn(Language language, int id) {
        test_support::LanguageReader reader;
        return reader.In(language).Word(id);
    }

    L10nWorld world;
    engine::PreferenceStore* prefs = world.context.Platform->Prefs;
    AudioConfig* audioConfig = world.context.AudioConfig;
    AudioManager* audio = world.context.AudioManager;
    test_support::RecordingOutput& output = world.game.audio;
    engine::TouchInput& input = world.game.input;
};

}  // namespace l10n
