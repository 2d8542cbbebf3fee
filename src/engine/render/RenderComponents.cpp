#include "engine/render/RenderComponents.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentFields.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Prefab.h"

#include <cctype>

namespace engine {
namespace {

using Fields = ComponentFields;

bool MakeSprite(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    Fields f(data, file, "Sprite");
    std::string name;
    f.Read("sprite", name);
    if (name.empty()) {
        if (!data.contains("sprite")) f.Bad("sprite", "is missing");
        return false;
    }
    auto* s = obj.AddComponent<SpriteRenderer>(name);
    f.ReadVec2("size", s->size);
    f.ReadVec2("pivot", s->pivot);
    f.Read("order", s->order);
    f.ReadColor("tint", s->tint);
    f.Read("alpha", s->alpha);
    f.Read("flipX", s->flipX);
    f.Read("flipY", s->flipY);
    f.Read("visible", s->visible);
    return f.Ok();
}

bool MakeLine(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    Fields f(data, file, "Line");
    auto* l = obj.AddComponent<LineRenderer>();
    f.ReadPoints("points", l->points);
    f.Read("worldSpace", l->worldSpace);
    f.Read("width", l->width);
    f.ReadColor("color", l->color);
    f.Read("order", l->order);
    f.Read("dotted", l->dotted);
    f.Read("dotRadius", l->dotRadius);
    f.Read("visible", l->visible);
    return f.Ok();
}

bool MakeTrail(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    Fields f(data, file, "Trail");
    auto* t = obj.AddComponent<TrailRenderer>();
    f.Read("time", t->time);
    f.Read("startWidth", t->startWidth);
    f.Read("endWidth", t->endWidth);
    f.ReadColor("startColor", t->startColor);
    f.ReadColor("endColor", t->endColor);
    f.Read("minDistance", t->minDistance);
    bool emitting = t->Emitting();
    f.Read("emitting", emitting);
    t->SetEmitting(emitting);
    f.Read("order", t->order);
    return f.Ok();
}

bool MakeParticles(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    Fields f(data, file, "Particles");
    auto* p = obj.AddComponent<ParticleSystem>();
    ParticleSettings& s = p->settings;
    Vec2 speed{s.speedMin, s.speedMax}, size{s.startSize, s.endSize};
    f.Read("lifetime", s.lifetime);
    f.ReadVec2("speed", speed);
    f.Read("direction", s.direction);
    f.Read("spread", s.spread);
    f.ReadVec2("gravity", s.gravity);
    f.ReadVec2("size", size);
    f.ReadColor("startColor", s.startColor);
    f.ReadColor("endColor", s.endColor);
    f.Read("sprite", s.sprite);
    f.Read("burst", s.burst);
    f.Read("rate", s.rate);
    f.Read("maxParticles", s.maxParticles);
    f.Read("playOnStart", s.playOnStart);
    f.Read("order", p->order);
    s.speedMin = speed.x;
    s.speedMax = speed.y;
    s.startSize = size.x;
    s.endSize = size.y;
    return f.Ok();
}

}  // namespace

void RegisterRenderComponents() {
    PrefabLibrary::RegisterComponent("Sprite", MakeSprite);
    PrefabLibrary::RegisterComponent("Line", MakeLine);
    PrefabLibrary::RegisterComponent("Trail", MakeTrail);
    PrefabLibrary::RegisterComponent("Particles", MakeParticles);
}

}  // namespace engine
