#include "game/combat/effects/WorldText.h"

#include "engine/assets/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/text/TextDrawable.h"

namespace {

bool MakeWorldText(engine::GameObject& obj, const nlohmann::json& data, const std::string& file) {
    engine::FieldReader f(data, file, "WorldText");
    f.CheckKnown({"type", "text", "worldSize", "sizePx", "font", "color", "bold", "align", "pivot", "order", "alpha"});
    auto* t = obj.AddComponent<engine::text::TextDrawable>();
    f.Read("text", t->text);
    f.Read("worldSize", t->worldSize);
    f.Read("sizePx", t->style.sizePx);
    f.Read("font", t->style.font);
    f.Read("bold", t->style.bold);
    f.ReadVec2("pivot", t->pivot);
    f.Read("order", t->order);
    f.Read("alpha", t->alpha);
    std::string color;
    if (f.Read("color", color)) t->style.color = engine::Color::FromHex(color.c_str());
    std::string align = "center";
    f.Read("align", align);
    if (align == "left") t->style.hAlign = engine::text::HAlign::Left;
    else if (align == "right") t->style.hAlign = engine::text::HAlign::Right;
    else if (align == "center") t->style.hAlign = engine::text::HAlign::Center;
    else f.Bad("align", "must be \"left\", \"center\" or \"right\"");
    t->style.wrap = false;
    return f.Ok();
}

}  // namespace

void RegisterWorldTextComponent() { engine::PrefabLibrary::RegisterComponent("WorldText", MakeWorldText); }
