#include "engine/render/RenderComponents.h"

#include "engine/assets/AssetStore.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Prefab.h"

#include <cctype>

namespace engine {
namespace {

// Reads optional fields of one component description, logging the bad ones
// ("<file>: field 'Sprite.tint' ...") and remembering that something was wrong.
class Fields {
public:
    Fields(const nlohmann::json& data, const std::string& file, const char* type)
        : _data(data), _file(file), _type(type) {}
    bool Ok() const { return _ok; }

    template <class T>
    void Read(const char* key, T& out) {
        if (!_data.contains(key)) return;
        const auto& v = _data[key];
        bool kindOk;
        if constexpr (std::is_same_v<T, bool>) kindOk = v.is_boolean();
        else if constexpr (std::is_arithmetic_v<T>) kindOk = v.is_number();
        else kindOk = v.is_string();
        if (!kindOk) return Bad(key, "has the wrong type");
        out = v.template get<T>();
    }

    void ReadVec2(const char* key, Vec2& out) {
        if (!_data.contains(key)) return;
        const auto& v = _data[key];
        if (!IsPair(v)) return Bad(key, "must be an array of two numbers");
        out = {v[0].get<float>(), v[1].get<float>()};
    }

    void ReadColor(const char* key, Color& out) {
        if (!_data.contains(key)) return;
        const auto& v = _data[key];
        if (!v.is_string() || !IsHexColor(v.get<std::string>())) return Bad(key, "must be \"#RRGGBB\" or \"#RRGGBBAA\"");
        out = Color::FromHex(v.get<std::string>().c_str());
    }

    void ReadPoints(const char* key, std::vector<Vec2>& out) {
        if (!_data.contains(key)) return;
        const auto& v = _data[key];
        if (!v.is_array()) return Bad(key, "must be an array of [x, y] points");
        std::vector<Vec2> pts;
        for (const auto& p : v) {
            if (!IsPair(p)) return Bad(key, "must be an array of [x, y] points");
            pts.push_back({p[0].get<float>(), p[1].get<float>()});
        }
        out = std::move(pts);
    }

    void Bad(const char* key, const char* problem) {
        LogBadField(_file, std::string(_type) + "." + key, problem);
        _ok = false;
    }

private:
    static bool IsPair(const nlohmann::json& v) {
        return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number();
    }
    static bool IsHexColor(const std::string& s) {
        if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return false;
        for (size_t i = 1; i < s.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
        return true;
    }

    const nlohmann::json& _data;
    const std::string& _file;
    const char* _type;
    bool _ok = true;
};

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
    f.Read("emitting", t->emitting);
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
