#include "game/ui/pvp/LivesBarPvp.h"

#include "engine/scene/ComponentReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"

#include <algorithm>

void LivesBarPvp::FindImages() {
    // The images come later in the template than this component: found on first use.
    if (LivesImages.empty())
        for (const std::string& path : ImagePaths)
            if (engine::GameObject* obj = Owner().Find(path)) LivesImages.push_back(obj->GetComponent<engine::ui::Image>());
}

void LivesBarPvp::SetSlots(int count) {
    FindImages();
    for (size_t i = 0; i < LivesImages.size(); ++i)
        if (LivesImages[i]) LivesImages[i]->Owner().SetActive(static_cast<int>(i) < count);
}

void LivesBarPvp::SetLiveState(int liveId, bool state) {
    FindImages();
    if (liveId < 0 || liveId >= static_cast<int>(LivesImages.size()) || !LivesImages[static_cast<size_t>(liveId)]) return;
    LivesImages[static_cast<size_t>(liveId)]->sprite = LivesSprites[state ? 0 : 1];
}

void LivesBarPvp::ShowLives(int lives) {
    const int slots = static_cast<int>(std::max(LivesImages.size(), ImagePaths.size()));
    for (int i = 0; i < slots; ++i) SetLiveState(i, i < lives);
}

int LivesBarPvp::FullLives() const {
    return static_cast<int>(std::count_if(LivesImages.begin(), LivesImages.end(), [this](const engine::ui::Image* image) {
        return image && image->Owner().ActiveSelf() && image->sprite == LivesSprites[0];
    }));
}

int LivesBarPvp::ShownSlots() const {
    return static_cast<int>(std::count_if(LivesImages.begin(), LivesImages.end(), [](const engine::ui::Image* image) {
        return image && image->Owner().ActiveSelf();
    }));
}

namespace {

bool MakeLivesBar(engine::GameObject& obj, const nlohmann::json& data, const std::string& file) {
    engine::ComponentReader f(data, file, "LivesBarPvp");
    auto* bar = obj.AddComponent<LivesBarPvp>();
    f.Opt("images", bar->ImagePaths);
    std::vector<std::string> sprites;
    if (f.Opt("sprites", sprites, engine::Entries(2, 2))) bar->LivesSprites = {sprites[0], sprites[1]};
    return f.Ok();
}

}  // namespace

void RegisterLivesBarPvpComponent() { engine::PrefabLibrary::RegisterComponent("LivesBarPvp", MakeLivesBar); }
