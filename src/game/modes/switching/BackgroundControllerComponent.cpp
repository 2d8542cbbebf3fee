/*
 * Registers a factory that puts a BackgroundController on the object being built from a template
 * and stores the picture names and the two object names, which Install resolves to objects later.
 */
#include "engine/scene/ComponentReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/modes/switching/BackgroundController.h"

void RegisterBackgroundControllerComponent() {
    engine::PrefabLibrary::RegisterComponent(
        "BackgroundController", [](engine::GameObject& obj, const nlohmann::json& data, const std::string& file) {
            engine::ComponentReader f(data, file, "BackgroundController");
            auto* backdrop = obj.AddComponent<BackgroundController>();
            f.Opt("BackSprites", backdrop->BackSprites);
            f.Opt("Shine", backdrop->ShineName);
            f.Opt("Shadow", backdrop->ShadowName);
            return f.Ok();
        });
}
