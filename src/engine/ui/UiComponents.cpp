/*
 * Turns the JSON description of UI components in a template into live components on a GameObject.
 * RegisterUiComponents gives PrefabLibrary one maker function per type name; a maker adds its
 * component, then copies the fields it finds straight over the component's own defaults through a
 * reader that gathers errors. The order of reads carries meaning throughout: a shorthand or
 * derived default comes first and the explicit field after it, and setters that depend on other
 * fields run last.
 */
#include "engine/ui/UiComponents.h"

#include "engine/scene/ComponentReader.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <cctype>
#include <utility>

namespace engine::ui {
namespace {

using Json = nlohmann::json;

// A border is one number for all four sides or [left, bottom, right, top].
bool ReadBorder(ComponentReader& f, const char* key, Border& out) {
    // Starts from the sides already in `out` and writes them back only after a successful read, so
    // a missing key or a bad value leaves the border as it was. False covers both cases. The
    // number 8 gives {8, 8, 8, 8}; [1, 2, 3, 4] gives left 1, bottom 2, right 3, top 4.
    const Json* v = f.Find(key);
    if (!v) return false;
    float sides[4] = {out.left, out.bottom, out.right, out.top};
    if (v->is_number()) {
        if (!f.Read(*v, sides[0], f.Path(key))) return false;
        sides[1] = sides[2] = sides[3] = sides[0];
    } else {
        std::size_t count = 0;
        if (!f.ReadFloats(*v, sides, 4, 4, count, f.Path(key), {}, "a number or [left, bottom, right, top]")) return false;
    }
    out = {sides[0], sides[1], sides[2], sides[3]};
    return true;
}

// [x, y], or one number for the component along `axisIfNumber` (0 x, 1 y).
void ReadVec2OrNumber(ComponentReader& f, const char* key, Vec2& out, int axisIfNumber) {
    // A lone number replaces one component and leaves the other at its default: with axisIfNumber
    // 1 and `out` at (5, 0), the value 10 gives (5, 10). An array sets both.
    const Json* v = f.Find(key);
    if (!v) return;
    if (v->is_number()) f.Read(*v, axisIfNumber == 0 ? out.x : out.y, f.Path(key));
    else f.Read(*v, out, f.Path(key));
}

// The object's RectTransform (made when missing): widgets and layout share one.
RectTransform& RectOf(GameObject& obj) {
    auto* rt = obj.GetComponent<RectTransform>();
    return rt ? *rt : *obj.AddComponent<RectTransform>();
}

// Looks the name up in a short table of anchorMin and anchorMax pairs. Equal values on an axis pin
// the rect to a point of the parent, different ones stretch it: "top-stretch" is (0, 1) to (1, 1),
// the full width along the top edge, as y points up. An unknown name returns false and leaves the
// transform untouched.
bool AnchorPreset(const std::string& name, RectTransform& rt) {
    static const std::pair<const char*, std::pair<Vec2, Vec2>> presets[] = {
        {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
        {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
        {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
        {"bottom-right", {{1, 0}, {1, 0}}},       {"stretch", {{0, 0}, {1, 1}}},
        {"top-stretch", {{0, 1}, {1, 1}}},        {"middle-stretch", {{0, 0.5f}, {1, 0.5f}}},
        {"bottom-stretch", {{0, 0}, {1, 0}}},     {"stretch-left", {{0, 0}, {0, 1}}},
        {"stretch-center", {{0.5f, 0}, {0.5f, 1}}}, {"stretch-right", {{1, 0}, {1, 1}}},
    };
    for (auto& [n, a] : presets) {
        if (name == n) {
            rt.SetAnchors(a.first, a.second);
            return true;
        }
    }
    return false;
}

// Later steps write over earlier ones, so their order is part of the template format: preset,
// single anchors, position and size, inset, offsets, move. Reordering them would change how
// templates that combine these fields are laid out.
bool MakeRectTransform(GameObject& obj, const Json& data, const std::string& file) {
    ComponentReader f(data, file, "RectTransform");
    RectTransform& rt = RectOf(obj);
    std::string preset;
    f.Opt("anchors", preset);
    // An empty name counts as no preset. An unknown one is reported, but the remaining fields are
    // still read.
    if (!preset.empty() && !AnchorPreset(preset, rt)) f.Bad("anchors", "names no anchor preset");
    f.Opt("anchorMin", rt.anchorMin);
    f.Opt("anchorMax", rt.anchorMax);
    f.Opt("pivot", rt.pivot);
    f.Opt("anchoredPosition", rt.anchoredPosition);
    // Both keys write the same field, so "sizeDelta" wins when a template gives both.
    f.Opt("size", rt.sizeDelta);
    f.Opt("sizeDelta", rt.sizeDelta);
    if (f.Has("inset")) {
        Border b;
        ReadBorder(f, "inset", b);
        rt.Stretch(b.left, b.bottom, b.right, b.top);
    }
    // The offsets go through a getter and a setter instead of a plain field. Starting from the
    // current value means a value that can't be read puts back the offset that was already there.
    if (f.Has("offsetMin")) {
        Vec2 v = rt.OffsetMin();
        f.Opt("offsetMin", v);
        rt.SetOffsetMin(v);
    }
    if (f.Has("offsetMax")) {
        Vec2 v = rt.OffsetMax();
        f.Opt("offsetMax", v);
        rt.SetOffsetMax(v);
    }
    // Added instead of assigned, so it shifts whatever position the fields above arrived at: (10,
    // 20) with a move of [2, -2] ends at (12, 18). Without the field the zero vector changes
    // nothing.
    Vec2 move{};
    f.Opt("move", move);
    rt.anchoredPosition += move;
    return f.Ok();
}

// Each field is read directly into the new component, so one the template leaves out keeps the
// default Canvas gives itself. The component stays on the object even when a bad field makes this
// return false.
bool MakeCanvas(GameObject& obj, const Json& data, const std::string& file) {
    ComponentReader f(data, file, "Canvas");
    auto* c = obj.AddComponent<Canvas>();
    f.Opt("referenceResolution", c->referenceResolution);
    f.Opt("match", c->matchWidthOrHeight);
    f.OptChoice("scaleMode", c->scaleMode,
                {{"scale-with-screen", CanvasScaleMode::ScaleWithScreenSize}, {"constant", CanvasScaleMode::ConstantPixelSize}});
    f.Opt("scaleFactor", c->scaleFactor);
    f.Opt("sortOrder", c->sortOrder);
    f.Opt("overrideSorting", c->overrideSorting);
    return f.Ok();
}

bool MakeCanvasGroup(GameObject& obj, const Json& data, const std::string& file) {
    ComponentReader f(data, file, "CanvasGroup");
    auto* g = obj.AddComponent<CanvasGroup>();
    f.Opt("alpha", g->alpha);
    f.Opt("interactable", g->interactable);
    f.Opt("blocksRaycasts", g->blocksRaycasts);
    return f.Ok();
}

// There are no fields to read and so nothing to report, which is why the JSON goes unused and the
// result is true. The rect is made first because the mask clips to it.
bool MakeRectMask(GameObject& obj, const Json&, const std::string&) {
    RectOf(obj);
    obj.AddComponent<RectMask>();
    return true;
}

// Has to run after the colour is read, since it replaces the alpha that came with "#RRGGBBAA";
// without an "alpha" field that one stays. Clamping to 0..1 keeps the product within a byte, and
// adding 0.5 rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128, and 1 becomes 255.
void ReadAlpha(ComponentReader& f, Color& c) {
    float a = 1;
    if (f.Opt("alpha", a, Between(0, 1).Clamped())) c.a = uint8_t(a * 255.0f + 0.5f);
}

bool MakeImage(GameObject& obj, const Json& data, const std::string& file) {
    ComponentReader f(data, file, "Image");
    auto* img = obj.AddComponent<Image>();
    f.Opt("sprite", img->sprite);
    f.Opt("color", img->color);
    ReadAlpha(f, img->color);
    f.Opt("preserveAspect", img->preserveAspect);
    ReadBorder(f, "border", img->border);
    if (f.Has("border")) img->type = ImageType::Sliced;  // a border is only there to slice
    // Read after the border has chosen Sliced, so an explicit type wins: a border together with
    // "simple" stays Simple, and a border alone stays Sliced.
    f.OptChoice("imageType", img->type,
                {{"simple", ImageType::Simple}, {"sliced", ImageType::Sliced}, {"filled", ImageType::Filled}});
    f.Opt("pixelsPerUnit", img->pixelsPerUnitMultiplier);
    f.OptChoice("fillMethod", img->fillMethod,
                {{"horizontal", FillMethod::Horizontal}, {"vertical", FillMethod::Vertical}, {"radial", FillMethod::Radial360}});
    f.OptChoice("fillOrigin", img->fillOrigin,
                {{"left", FillOrigin::Left}, {"right", FillOrigin::Right}, {"bottom", FillOrigin::Bottom}, {"top", FillOrigin::Top}});
    f.Opt("fillAmount", img->fillAmount);
    f.Opt("fillClockwise", img->fillClockwise);
    f.Opt("raycastTarget", img->raycastTarget);
    f.Opt("enabled", img->enabled);
    return f.Ok();
}

bool MakeText(GameObject& obj, const Json& data, const std::string& file) {
    ComponentReader f(data, file, "Text");
    auto* t = obj.AddComponent<Text>();
    text::TextStyle& s = t->style;
    f.Opt("text", t->text);
    f.Opt("font", s.font);
    // In canvas units here, despite the field's name, as are minSize and maxSize; the Text widget
    // scales them to output pixels before they reach the TextRenderer.
    f.Opt("size", s.sizePx);
    f.Opt("color", s.color);
    ReadAlpha(f, s.color);
    f.Opt("bold", s.bold);
    f.OptChoice("align", s.hAlign,
                {{"left", text::HAlign::Left}, {"center", text::HAlign::Center}, {"right", text::HAlign::Right}});
    f.OptChoice("valign", s.vAlign,
                {{"top", text::VAlign::Top}, {"middle", text::VAlign::Middle}, {"bottom", text::VAlign::Bottom}});
    f.Opt("wrap", s.wrap);
    f.Opt("bestFit", s.bestFit);
    f.Opt("minSize", s.minSizePx);
    f.Opt("maxSize", s.maxSizePx);
    f.Opt("lineSpacing", s.lineSpacing);
    f.Opt("clip", s.clip);
    f.Opt("richText", t->richText);
    f.Opt("raycastTarget", t->raycastTarget);
    f.Opt("enabled", t->enabled);
    return f.Ok();
}

// Reads the fields shared by the interactive widgets into their common base. It uses the caller's
// reader, so a bad shared field shows up in the f.Ok() the caller returns.
void ReadSelectable(ComponentReader& f, Selectable& s) {
    f.Opt("interactable", s.interactable);
    f.OptChoice("transition", s.transition,
                {{"none", Transition::None}, {"tint", Transition::ColorTint}, {"sprite", Transition::SpriteSwap}});
    f.Opt("normalColor", s.normalColor);
    f.Opt("pressedColor", s.pressedColor);
    f.Opt("disabledColor", s.disabledColor);
    f.Opt("pressedSprite", s.pressedSprite);
    f.Opt("disabledSprite", s.disabledSprite);
    f.Opt("target", s.targetGraphic);
    f.Opt("clickSound", s.clickSound);
}

bool MakeButton(GameObject& obj, const Json& data, const std::string& file) {
    ComponentReader f(data, file, "Button");
    ReadSelectable(f, *obj.AddComponent<Button>());
    return f.Ok();
}

bool MakeToggle(GameObject& obj, const Json& data, const std::string& file) {
    ComponentReader f(data, file, "Toggle");
    auto* t = obj.AddComponent<Toggle>();
    ReadSelectable(f, *t);
    f.Opt("checkmark", t->checkmark);
    bool on = false;
    f.Opt("isOn", on);
    // Goes through the setter with notify off, so building a template doesn't fire OnValueChanged.
    // The checkmark path is read before this because SetIsOn uses it. The children may not exist
    // yet at this point; Toggle::Tick shows or hides the mark again once they do.
    t->SetIsOn(on, false);
    return f.Ok();
}

bool MakeSlider(GameObject& obj, const Json& data, const std::string& file) {
    ComponentReader f(data, file, "Slider");
    auto* s = obj.AddComponent<Slider>();
    ReadSelectable(f, *s);
    f.Opt("min", s->minValue);
    f.Opt("max", s->maxValue);
    f.Opt("wholeNumbers", s->wholeNumbers);
    f.OptChoice("direction", s->direction,
                {{"left-to-right", SliderDirection::LeftToRight}, {"right-to-left", SliderDirection::RightToLeft},
                {"bottom-to-top", SliderDirection::BottomToTop}, {"top-to-bottom", SliderDirection::TopToBottom}});
    f.Opt("fill", s->fillRect);
    f.Opt("handle", s->handleRect);
    // The start value falls back to the minimum just read, so a slider with min 10 and no "value"
    // is set to 10, not 0. SetValue comes after the range, wholeNumbers and the part paths so that
    // it works with the template's settings and not the defaults.
    float v = s->minValue;
    f.Opt("value", v);
    s->SetValue(v, false);
    return f.Ok();
}

bool MakeInputField(GameObject& obj, const Json& data, const std::string& file) {
    ComponentReader f(data, file, "InputField");
    auto* in = obj.AddComponent<InputField>();
    ReadSelectable(f, *in);
    f.Opt("textComponent", in->textComponent);
    f.Opt("placeholder", in->placeholder);
    f.Opt("characterLimit", in->characterLimit);
    f.Opt("caretColor", in->caretColor);
    f.Opt("caretWidth", in->caretWidth);
    // The text passes through SetText instead of being read into a field, and only after the
    // character limit and the child paths are in place. A template without "text" sets an empty
    // string.
    std::string value;
    f.Opt("text", value);
    in->SetText(value, false);
    return f.Ok();
}

bool MakeAspectRatioFitter(GameObject& obj, const Json& data, const std::string& file) {
    ComponentReader f(data, file, "AspectRatioFitter");
    RectOf(obj);
    auto* a = obj.AddComponent<AspectRatioFitter>();
    f.OptChoice("mode", a->mode,
                {{"none", AspectMode::None}, {"width-controls-height", AspectMode::WidthControlsHeight},
                {"height-controls-width", AspectMode::HeightControlsWidth}, {"fit-in-parent", AspectMode::FitInParent},
                {"envelope-parent", AspectMode::EnvelopeParent}});
    // Only ratios above 0 are accepted, since a width / height of zero or less describes no usable
    // box.
    f.Opt("aspect", a->aspectRatio, Above(0));
    return f.Ok();
}

// On an object that also has a RecyclingList, this component must be listed first:
// MakeRecyclingList looks it up to learn the scroll axis.
bool MakeScrollView(GameObject& obj, const Json& data, const std::string& file) {
    ComponentReader f(data, file, "ScrollView");
    auto* s = obj.AddComponent<ScrollView>();
    f.Opt("content", s->content);
    f.Opt("viewport", s->viewport);
    f.Opt("horizontal", s->horizontal);
    f.Opt("vertical", s->vertical);
    f.Opt("inertia", s->inertia);
    f.Opt("decelerationRate", s->decelerationRate);
    f.Opt("scrollSensitivity", s->scrollSensitivity);
    f.Opt("scrollbarHandle", s->scrollbarHandle);
    return f.Ok();
}

bool MakeRecyclingList(GameObject& obj, const Json& data, const std::string& file) {
    ComponentReader f(data, file, "RecyclingList");
    auto* l = obj.AddComponent<RecyclingList>();
    // A number means the length along the scroll axis, which a ScrollView added
    // earlier on the object decides (vertical unless it scrolls only sideways).
    auto* view = obj.GetComponent<ScrollView>();
    // With a view that has vertical off, a cellSize of 80 sets the width (x); with vertical on it
    // sets the height (y), even if horizontal is on too. Without a view the axis falls back to y,
    // and the missing view is reported below.
    int axis = view && !view->vertical ? 0 : 1;
    ReadVec2OrNumber(f, "cellSize", l->cellSize, axis);
    ReadVec2OrNumber(f, "spacing", l->spacing, axis);
    ReadBorder(f, "padding", l->padding);
    f.Opt("columns", l->columns);
    f.Opt("rowTemplate", l->rowTemplate);
    // The row is kept as JSON and not built into objects here. A value of another type is reported
    // and leaves the list's own row as it was.
    if (const Json* row = f.Find("row")) {
        if (row->is_object()) l->row = *row;
        else f.WrongType(f.Path("row"), "an object description");
    }
    l->sourceFile = file;
    // Checked last, so that problems in the list's own fields are reported in the same pass.
    if (!view) f.Bad("type", "needs a ScrollView on the same object, before it");
    return f.Ok();
}

bool MakePanelAnimator(GameObject& obj, const Json& data, const std::string& file) {
    ComponentReader f(data, file, "PanelAnimator");
    auto* a = obj.AddComponent<PanelAnimator>();
    const Json* found = f.Find("clips");
    // Clips are optional: without them the animator keeps the ones it already has, and that counts
    // as success.
    if (!found) return true;
    const Json& clips = *found;
    if (!clips.is_object()) {
        f.WrongType(f.Path("clips"), "an object of named clips");
        return false;
    }
    // One bad entry doesn't stop the others: an entry that isn't an object is reported and
    // skipped, and the loop goes on with the next name.
    for (auto it = clips.begin(); it != clips.end(); ++it) {
        const std::string path = f.Path("clips." + it.key());
        if (!it->is_object()) {
            f.WrongType(path, "an object");
            continue;
        }
        // Each clip has its own reader, whose path (ending in "clips.open", say) lets messages
        // name the exact clip. Its errors are separate from those of `f`, so they are passed on at
        // the end of the loop.
        FieldReader c(*it, file, path);
        PanelClip clip;
        c.OptChoice("effect", clip.effect,
                    {{"scale-pop", PanelEffect::ScalePop}, {"fade", PanelEffect::Fade},
                    {"slide-left", PanelEffect::SlideFromLeft}, {"slide-right", PanelEffect::SlideFromRight},
                    {"slide-top", PanelEffect::SlideFromTop}, {"slide-bottom", PanelEffect::SlideFromBottom}});
        c.Opt("duration", clip.duration);
        c.Opt("closing", clip.closing);
        // The default depends on "closing", so this must stay between the two reads. A clip with
        // closing true hides the panel at its end unless the template says "hideOnEnd": false.
        clip.hideOnEnd = clip.closing;
        c.Opt("hideOnEnd", clip.hideOnEnd);
        // Replaces a clip of the same name as a whole: a template's "open" starts from PanelClip's
        // defaults and inherits nothing from the clip it displaces. A clip with a bad field is
        // stored too, with the values that could be read.
        a->clips[it.key()] = clip;
        if (!c.Ok()) f.Bad("clips." + it.key(), "is a bad clip");
    }
    return f.Ok();
}

}  // namespace

// Must run before a template that uses one of these type names is built. A new component needs a
// maker with the same signature and a line here.
void RegisterUiComponents() {
    PrefabLibrary::RegisterComponent("RectTransform", MakeRectTransform);
    PrefabLibrary::RegisterComponent("Canvas", MakeCanvas);
    PrefabLibrary::RegisterComponent("CanvasGroup", MakeCanvasGroup);
    PrefabLibrary::RegisterComponent("RectMask", MakeRectMask);
    PrefabLibrary::RegisterComponent("Image", MakeImage);
    PrefabLibrary::RegisterComponent("Text", MakeText);
    PrefabLibrary::RegisterComponent("Button", MakeButton);
    PrefabLibrary::RegisterComponent("Toggle", MakeToggle);
    PrefabLibrary::RegisterComponent("Slider", MakeSlider);
    PrefabLibrary::RegisterComponent("InputField", MakeInputField);
    PrefabLibrary::RegisterComponent("AspectRatioFitter", MakeAspectRatioFitter);
    PrefabLibrary::RegisterComponent("ScrollView", MakeScrollView);
    PrefabLibrary::RegisterComponent("RecyclingList", MakeRecyclingList);
    PrefabLibrary::RegisterComponent("PanelAnimator", MakePanelAnimator);
}

}  // namespace engine::ui
