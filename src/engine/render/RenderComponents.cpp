/*
 * Builds render components from JSON template data, one function per component type, and registers
 * those functions with the prefab library. Each one adds its component to the object first and
 * then reads the fields straight into it, so a field that is absent keeps the default from the
 * component's own header. The returned flag tells the caller whether the data was read without
 * complaint.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/ComponentReader.h"
#include "engine/scene/Prefab.h"

#include <cctype>

namespace engine {
namespace {

bool MakeSprite(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    ComponentReader f(data, file, "Sprite");
    std::string name;
    const bool named = f.Req("sprite", name, NonEmpty());
    // Without a sprite nothing is made, but the rest is still read for its complaints.
    SpriteRenderer unmade;
    // A missing name sends the fields below into the local component, which is gone on return, so
    // the object gains nothing.
    auto* s = named ? obj.AddComponent<SpriteRenderer>(name) : &unmade;
    f.Opt("size", s->size);
    f.Opt("pivot", s->pivot);
    f.Opt("order", s->order);
    f.Opt("tint", s->tint);
    f.Opt("alpha", s->alpha);
    f.Opt("flipX", s->flipX);
    f.Opt("flipY", s->flipY);
    f.Opt("visible", s->visible);
    return named && f.Ok();
}

bool MakeLine(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    ComponentReader f(data, file, "Line");
    auto* l = obj.AddComponent<LineRenderer>();
    f.Opt("points", l->points);
    f.Opt("worldSpace", l->worldSpace);
    f.Opt("width", l->width);
    f.Opt("color", l->color);
    f.Opt("order", l->order);
    f.Opt("dotted", l->dotted);
    f.Opt("dotRadius", l->dotRadius);
    f.Opt("visible", l->visible);
    return f.Ok();
}

bool MakeTrail(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    ComponentReader f(data, file, "Trail");
    auto* t = obj.AddComponent<TrailRenderer>();
    f.Opt("time", t->time);
    f.Opt("startWidth", t->startWidth);
    f.Opt("endWidth", t->endWidth);
    f.Opt("startColor", t->startColor);
    f.Opt("endColor", t->endColor);
    f.Opt("minDistance", t->minDistance);
    // The flag is reached through a getter and setter, so it is read into a local that starts at
    // the current value.
    bool emitting = t->Emitting();
    f.Opt("emitting", emitting);
    t->SetEmitting(emitting);
    f.Opt("order", t->order);
    return f.Ok();
}

bool MakeParticles(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    ComponentReader f(data, file, "Particles");
    auto* p = obj.AddComponent<ParticleSystem>();
    ParticleSettings& s = p->settings;
    // Pairs in the template map to two settings: speed [2, 5] becomes speedMin 2 and speedMax 5.
    // Starting from the current values keeps the defaults when the pair is absent.
    Vec2 speed{s.speedMin, s.speedMax}, size{s.startSize, s.endSize};
    // No limits are given here; Emit copes with odd values: a lifetime of zero is raised, a
    // reversed speed range yields its first number, and a negative maxParticles leaves no room.
    f.Opt("lifetime", s.lifetime);
    f.Opt("speed", speed);
    f.Opt("direction", s.direction);
    f.Opt("spread", s.spread);
    f.Opt("gravity", s.gravity);
    f.Opt("size", size);
    f.Opt("startColor", s.startColor);
    f.Opt("endColor", s.endColor);
    f.Opt("sprite", s.sprite);
    f.Opt("burst", s.burst);
    f.Opt("rate", s.rate);
    f.Opt("maxParticles", s.maxParticles);
    f.Opt("playOnStart", s.playOnStart);
    f.Opt("order", p->order);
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
