/*
 * Loads clips, controllers and skeletons from JSON on first request and hands out shared read-only
 * pointers from one map per asset kind. Each lookup tries its map, parses on a miss and stores the
 * outcome, null included, so a file that failed is not read again until ClearCache. Loading a
 * controller fetches its clips through the clip map, so controllers that name the same clip share
 * it.
 */
#include "engine/animation/AnimationLibrary.h"

#include "engine/assets/AssetStore.h"

#include <map>

namespace engine {
namespace {

template <class T>
using Cache = std::map<std::string, std::shared_ptr<const T>>;

// Built on the first call, so the map exists even when another static's constructor asks for it.
Cache<AnimationClip>& Clips() {
    static Cache<AnimationClip> c;
    return c;
}
Cache<AnimatorController>& Controllers() {
    static Cache<AnimatorController> c;
    return c;
}
Cache<SkeletonData>& Skeletons() {
    static Cache<SkeletonData> c;
    return c;
}

std::string AnimationAsset(const std::string& name) { return "animations/" + name; }

}  // namespace

std::shared_ptr<const AnimationClip> AnimationLibrary::Clip(const std::string& name) {
    auto& cache = Clips();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<const AnimationClip> clip;
    if (auto json = AssetStore::LoadJson(AnimationAsset(name))) {
        if (auto c = AnimationClip::FromJson(*json, name, AssetStore::PathOf(AnimationAsset(name), ".json")))
            clip = std::make_shared<const AnimationClip>(std::move(*c));
    }
    cache[name] = clip;
    return clip;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(const std::string& name) {
    auto& cache = Controllers();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<const AnimatorController> controller;
    if (auto json = AssetStore::LoadJson(AnimationAsset(name)))
        controller = AnimatorController::FromJson(*json, AssetStore::PathOf(AnimationAsset(name), ".json"),
                                                  [](const std::string& clip) { return AnimationLibrary::Clip(clip); });
    cache[name] = controller;
    return controller;
}

std::shared_ptr<const SkeletonData> AnimationLibrary::SkeletonAsset(const std::string& asset) {
    auto& cache = Skeletons();
    if (auto it = cache.find(asset); it != cache.end()) return it->second;
    std::shared_ptr<const SkeletonData> result;
    if (auto json = AssetStore::LoadJson(asset)) {
        if (auto data = SkeletonData::FromJson(*json, asset, AssetStore::PathOf(asset, ".json"))) {
            // The points go in while the data can still be changed; after the move below it is
            // shared as const. A missing points file is no error, and a skeleton the list does not
            // name keeps just its own data.
            const std::string points = AnimationAsset("attachment_points");
            if (AssetStore::Exists(points, ".json")) {
                auto list = AssetStore::LoadJson(points);
                if (list && list->is_object() && list->contains(asset))
                    data->AddPoints((*list)[asset], AssetStore::PathOf(points, ".json"), asset);
            }
            result = std::make_shared<const SkeletonData>(std::move(*data));
        }
    }
    cache[asset] = result;
    return result;
}

// Objects already handed out live on through their holders; later lookups load anew, so old and
// new copies can exist side by side.
void AnimationLibrary::ClearCache() {
    Clips().clear();
    Controllers().clear();
    Skeletons().clear();
}

}  // namespace engine
