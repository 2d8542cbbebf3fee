/*
 * Puts the sample screen, the language panel and the settings menu on one canvas and gives them
 * the shared context. The panel is created in the screen's slot and handed to the screen before
 * the screen is installed. Each view is installed before SetActive is called on it, since showing
 * or hiding reads the language and settings through the context.
 */
#include "game/ui/samples/UiSampleScene.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/GlobalContext.h"
#include "game/core/UIMonoInstaller.h"
#include "game/ui/samples/LocalizedSampleScreen.h"
#include "game/ui/settings/LanguageSelectPanel.h"
#include "game/ui/settings/SettingsMenu.h"

UiSampleScene UiSampleScene::Build(engine::Scene& scene, GlobalContext& context, int screenWidthPx,
                                   int screenHeightPx) {
    return Build(*engine::ui::CreateCanvas(scene, "Canvas", screenWidthPx, screenHeightPx), context);
}

UiSampleScene UiSampleScene::Build(engine::ui::Canvas& canvas, GlobalContext& context) {
    UiSampleScene built;
    built.Canvas = &canvas;
    built.Screen = LocalizedSampleScreen::Create(built.Canvas->Owner());
    // Only Canvas is set on this return, so a caller has to check Screen.
    if (!built.Screen) {
        engine::Log::Error("ui-sample: the sample screen could not be built");
        return built;
    }
    if (built.Screen->PanelSlot) built.Panel = LanguageSelectPanel::Create(*built.Screen->PanelSlot);
    built.Screen->LanguagePanel = built.Panel;
    built.Screen->Install(context);
    if (built.Panel) {
        built.Panel->Install(context);
        built.Panel->SetActive(true);
    }
    built.Settings = SettingsMenu::Create(built.Canvas->Owner());
    if (built.Settings) {
        built.Settings->Install(context);
        built.Settings->SetActive(false);
        // Without a menu the installer's pointer is left as it was.
        context.UIMonoInstaller->SettingsMenu = built.Settings;
    }
    return built;
}
