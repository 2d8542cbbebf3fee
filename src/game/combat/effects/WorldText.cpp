/*
 * Lets templates put a text drawable on an object: each optional key is read straight into the new
 * drawable's fields, and the reader's result tells the loader whether the data was good.
 */
#include "game/combat/effects/WorldText.h"

#include "engine/scene/ComponentReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/text/TextDrawable.h"

namespace {

bool MakeWorldText(engine::GameObject& obj, const nlohmann::json& data, const std::string& file) {
    engine::ComponentReader f(data, file, "WorldText");
    auto* t = obj.AddComponent<engine::text::TextDrawable>();
    f.Opt("text", t->text);
    f.Opt("worldSize", t->worldSize);
    f.Opt("sizePx", t->style.sizePx);
    f.Opt("font", t->style.font);
    f.Opt("bold", t->style.bold);
    f.Opt("pivot", t->pivot);
    f.Opt("order", t->order);
    f.Opt("alpha", t->alpha);
    f.Opt("color", t->style.color);
    using engine::text::HAlign;
    // Set before "align" is read, so the template's choice has the last word.
    t->style.hAlign = HAlign::Center;
    f.OptChoice("align", t->style.hAlign, {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}});
    // Wrapping is no template key: world text is always made with it off.
    t->style.wrap = false;
    return f.Ok();
}

}  // namespace

void RegisterWorldTextComponent() { engine::PrefabLibrary::RegisterComponent("WorldText", MakeWorldText); }
