#include "engine/assets/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/modes/switching/BackgroundController.h"

void RegisterBackgroundControllerComponent() {
    engine::PrefabLibrary::RegisterComponent(
        "BackgroundController", [](engine::GameObject& obj, const nlohmann::json& data, const std::string& file) {
            engine::FieldReader f(data, file, "BackgroundController");
            f.CheckKnown({"type", "BackSprites", "Shine", "Shadow"});
            auto* backdrop = obj.AddComponent<BackgroundController>();
            if (f.Has("BackSprites")) {
                const nlohmann::json& sprites = f.At("BackSprites");
                if (!sprites.is_array()) f.Bad("BackSprites", "must be an array of sprite names");
                else
                    for (const nlohmann::json& sprite : sprites) {
                        if (sprite.is_string()) backdrop->BackSprites.push_back(sprite.get<std::string>());
                        else f.Bad("BackSprites", "must hold sprite names only");
                    }
            }
            f.Read("Shine", backdrop->ShineName);
            f.Read("Shadow", backdrop->ShadowName);
            return f.Ok();
        });
}
