/*
 * Turns template JSON into live UI components, with one maker function for each type name. A maker
 * typically wraps its JSON in a Fields reader tagged with the file and type, adds the component,
 * then reads keys straight into its members, so an absent key leaves the component's own default.
 * It returns the reader's Ok() at the end, so one bad field does not keep the others from being
 * read. Read order carries meaning: later keys override or build on earlier ones, and setters such
 * as SetIsOn and SetValue run after the fields they depend on. RegisterUiComponents ties the names
 * to the makers.
 */
#include "engine/ui/UiComponents.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentFields.h"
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

// The shared template field reader, plus the UI's border form.
class Fields : public ComponentFields {
public:
    using ComponentFields::ComponentFields;

    // An absent key leaves out as the caller set it, and so does a value of the wrong form, which
    // is also reported. A single number goes to all four sides: 8 gives {8, 8, 8, 8}.
    void ReadBorder(const char* key, Border& out) {
        if (!Has(key)) return;
        const auto& v = Raw(key);
        if (v.is_number()) {
            float n = v.get<float>();
            out = {n, n, n, n};
            return;
        }
        // This check guards the index reads below, which need an array of exactly four numbers.
        if (!IsNumbers(v, 4)) return Bad(key, "must be a number or [left, bottom, right, top]");
        out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
    }
};

// The object's RectTransform (made when missing): widgets and layout share one.
RectTransform& RectOf(GameObject& obj) {
    auto* rt = obj.GetComponent<RectTransform>();
    return rt ? *rt : *obj.AddComponent<RectTransform>();
}

// Each entry pairs a minimum with a maximum anchor. Equal corners pin the rect to one point, while
// different ones stretch it with the parent: "top-stretch" runs from (0, 1) to (1, 1), the full
// width along the top edge. Names must match exactly; an unknown one returns false and leaves rt
// unchanged.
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

// Works on the object's existing rect if a widget has already added one, so this entry may stand
// before or after the widgets in a template. The steps run from coarse to fine: preset, single
// vectors, inset, offsets, then the relative move. Swapping them would change which key wins when
// a template gives several.
bool MakeRectTransform(GameObject& obj, const Json& data, const std::string& file) {
    Fields f(data, file, "RectTransform");
    RectTransform& rt = RectOf(obj);
    std::string preset;
    f.Read("anchors", preset);
    // The preset goes first so that anchorMin or anchorMax can still adjust one of its corners. An
    // unknown name is reported, and the remaining keys are read all the same.
    if (!preset.empty() && !AnchorPreset(preset, rt)) f.Bad("anchors", "names no anchor preset");
    f.ReadVec2("anchorMin", rt.anchorMin);
    f.ReadVec2("anchorMax", rt.anchorMax);
    f.ReadVec2("pivot", rt.pivot);
    f.ReadVec2("anchoredPosition", rt.anchoredPosition);
    f.ReadVec2("size", rt.sizeDelta);
    // Both keys write the same member, so sizeDelta wins over size when a template has both.
    f.ReadVec2("sizeDelta", rt.sizeDelta);
    if (f.Has("inset")) {
        Border b;
        f.ReadBorder("inset", b);
        rt.Stretch(b.left, b.bottom, b.right, b.top);
    }
    // Offsets are reached through accessors, not a plain member. Starting from the current offset
    // means that a malformed value writes back what was already there.
    if (f.Has("offsetMin")) {
        Vec2 v = rt.OffsetMin();
        f.ReadVec2("offsetMin", v);
        rt.SetOffsetMin(v);
    }
    if (f.Has("offsetMax")) {
        Vec2 v = rt.OffsetMax();
        f.ReadVec2("offsetMax", v);
        rt.SetOffsetMax(v);
    }
    // This is added, not assigned, so it must stay last to shift whatever position the keys above
    // produced: anchoredPosition [10, 20] with move [2, -2] ends at [12, 18]. Without the key the
    // zero vector changes nothing.
    Vec2 move{};
    f.ReadVec2("move", move);
    rt.anchoredPosition += move;
    return f.Ok();
}

bool MakeCanvas(GameObject& obj, const Json& data, const std::string& file) {
    Fields f(data, file, "Canvas");
    auto* c = obj.AddComponent<Canvas>();
    f.ReadVec2("referenceResolution", c->referenceResolution);
    f.Read("match", c->matchWidthOrHeight);
    f.ReadEnum("scaleMode", c->scaleMode,
               {{"scale-with-screen", CanvasScaleMode::ScaleWithScreenSize}, {"constant", CanvasScaleMode::ConstantPixelSize}});
    f.Read("scaleFactor", c->scaleFactor);
    f.Read("sortOrder", c->sortOrder);
    f.Read("overrideSorting", c->overrideSorting);
    return f.Ok();
}

bool MakeCanvasGroup(GameObject& obj, const Json& data, const std::string& file) {
    Fields f(data, file, "CanvasGroup");
    auto* g = obj.AddComponent<CanvasGroup>();
    f.Read("alpha", g->alpha);
    f.Read("interactable", g->interactable);
    f.Read("blocksRaycasts", g->blocksRaycasts);
    return f.Ok();
}

bool MakeRectMask(GameObject& obj, const Json&, const std::string&) {
    // Makes sure the object has a rect for the mask to clip to before the mask is added.
    RectOf(obj);
    obj.AddComponent<RectMask>();
    return true;
}

// Replaces only the alpha channel, and only when the key is present. Callers read the colour
// first; the other way round, the colour would overwrite this alpha.
void ReadAlpha(Fields& f, Color& c) {
    if (!f.Has("alpha")) return;
    float a = 1;
    f.Read("alpha", a);
    // The clamp keeps the product within 0 to 255, since converting a float outside the range of
    // uint8_t is undefined. Adding 0.5 rounds to nearest instead of cutting off: 0.5 gives 127.5 +
    // 0.5 = 128.
    c.a = uint8_t(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f);
}

bool MakeImage(GameObject& obj, const Json& data, const std::string& file) {
    Fields f(data, file, "Image");
    auto* img = obj.AddComponent<Image>();
    f.Read("sprite", img->sprite);
    f.ReadColor("color", img->color);
    // An alpha key beats the AA part of the colour: "#FF000080" with alpha 1 ends up with a = 255.
    ReadAlpha(f, img->color);
    f.Read("preserveAspect", img->preserveAspect);
    f.ReadBorder("border", img->border);
    if (f.Has("border")) img->type = ImageType::Sliced;  // a border is only there to slice
    // Read after the border rule, so an explicit type wins: a border together with "filled" stays
    // Filled.
    f.ReadEnum("imageType", img->type,
               {{"simple", ImageType::Simple}, {"sliced", ImageType::Sliced}, {"filled", ImageType::Filled}});
    f.Read("pixelsPerUnit", img->pixelsPerUnitMultiplier);
    f.ReadEnum("fillMethod", img->fillMethod,
               {{"horizontal", FillMethod::Horizontal}, {"vertical", FillMethod::Vertical}, {"radial", FillMethod::Radial360}});
    f.ReadEnum("fillOrigin", img->fillOrigin,
               {{"left", FillOrigin::Left}, {"right", FillOrigin::Right}, {"bottom", FillOrigin::Bottom}, {"top", FillOrigin::Top}});
    f.Read("fillAmount", img->fillAmount);
    f.Read("fillClockwise", img->fillClockwise);
    f.Read("raycastTarget", img->raycastTarget);
    f.Read("enabled", img->enabled);
    return f.Ok();
}

bool MakeText(GameObject& obj, const Json& data, const std::string& file) {
    Fields f(data, file, "Text");
    auto* t = obj.AddComponent<Text>();
    // A reference into the component, so the reads below change the Text itself. The look goes
    // into the style, while the string, richText, raycastTarget and enabled belong to the
    // component.
    text::TextStyle& s = t->style;
    f.Read("text", t->text);
    f.Read("font", s.font);
    f.Read("size", s.sizePx);
    f.ReadColor("color", s.color);
    ReadAlpha(f, s.color);
    f.Read("bold", s.bold);
    f.ReadEnum("align", s.hAlign,
               {{"left", text::HAlign::Left}, {"center", text::HAlign::Center}, {"right", text::HAlign::Right}});
    f.ReadEnum("valign", s.vAlign,
               {{"top", text::VAlign::Top}, {"middle", text::VAlign::Middle}, {"bottom", text::VAlign::Bottom}});
    f.Read("wrap", s.wrap);
    f.Read("bestFit", s.bestFit);
    f.Read("minSize", s.minSizePx);
    f.Read("maxSize", s.maxSizePx);
    f.Read("lineSpacing", s.lineSpacing);
    f.Read("clip", s.clip);
    f.Read("richText", t->richText);
    f.Read("raycastTarget", t->raycastTarget);
    f.Read("enabled", t->enabled);
    return f.Ok();
}

// Reads the keys that the four interactive widgets share. It uses the caller's reader, so a bad
// field is reported under the caller's type and counts in that maker's result.
void ReadSelectable(Fields& f, Selectable& s) {
    f.Read("interactable", s.interactable);
    f.ReadEnum("transition", s.transition,
               {{"none", Transition::None}, {"tint", Transition::ColorTint}, {"sprite", Transition::SpriteSwap}});
    f.ReadColor("normalColor", s.normalColor);
    f.ReadColor("pressedColor", s.pressedColor);
    f.ReadColor("disabledColor", s.disabledColor);
    f.Read("pressedSprite", s.pressedSprite);
    f.Read("disabledSprite", s.disabledSprite);
    f.Read("target", s.targetGraphic);
    f.Read("clickSound", s.clickSound);
}

bool MakeButton(GameObject& obj, const Json& data, const std::string& file) {
    Fields f(data, file, "Button");
    ReadSelectable(f, *obj.AddComponent<Button>());
    return f.Ok();
}

bool MakeToggle(GameObject& obj, const Json& data, const std::string& file) {
    Fields f(data, file, "Toggle");
    auto* t = obj.AddComponent<Toggle>();
    ReadSelectable(f, *t);
    f.Read("checkmark", t->checkmark);
    bool on = false;
    f.Read("isOn", on);
    // Goes through the setter so that the checkmark follows the state, and passes notify false so
    // that loading does not raise OnValueChanged. The checkmark path has to be read before this,
    // because SetIsOn uses it at once. Since a new Toggle is off, isOn false returns early there.
    t->SetIsOn(on, false);
    return f.Ok();
}

bool MakeSlider(GameObject& obj, const Json& data, const std::string& file) {
    Fields f(data, file, "Slider");
    auto* s = obj.AddComponent<Slider>();
    ReadSelectable(f, *s);
    f.Read("min", s->minValue);
    f.Read("max", s->maxValue);
    f.Read("wholeNumbers", s->wholeNumbers);
    f.ReadEnum("direction", s->direction,
               {{"left-to-right", SliderDirection::LeftToRight}, {"right-to-left", SliderDirection::RightToLeft},
                {"bottom-to-top", SliderDirection::BottomToTop}, {"top-to-bottom", SliderDirection::TopToBottom}});
    f.Read("fill", s->fillRect);
    f.Read("handle", s->handleRect);
    // The start value falls back to the minimum just read, not to zero: with min 5 and no value
    // key, SetValue gets 5. That is why min must be read before this line.
    float v = s->minValue;
    f.Read("value", v);
    s->SetValue(v, false);
    return f.Ok();
}

bool MakeInputField(GameObject& obj, const Json& data, const std::string& file) {
    Fields f(data, file, "InputField");
    auto* in = obj.AddComponent<InputField>();
    ReadSelectable(f, *in);
    f.Read("textComponent", in->textComponent);
    f.Read("placeholder", in->placeholder);
    f.Read("characterLimit", in->characterLimit);
    f.ReadColor("caretColor", in->caretColor);
    f.Read("caretWidth", in->caretWidth);
    std::string value;
    f.Read("text", value);
    // The text is set last, once the component paths and the character limit are in place.
    in->SetText(value, false);
    return f.Ok();
}

bool MakeAspectRatioFitter(GameObject& obj, const Json& data, const std::string& file) {
    Fields f(data, file, "AspectRatioFitter");
    RectOf(obj);
    auto* a = obj.AddComponent<AspectRatioFitter>();
    f.ReadEnum("mode", a->mode,
               {{"none", AspectMode::None}, {"width-controls-height", AspectMode::WidthControlsHeight},
                {"height-controls-width", AspectMode::HeightControlsWidth}, {"fit-in-parent", AspectMode::FitInParent},
                {"envelope-parent", AspectMode::EnvelopeParent}});
    f.Read("aspect", a->aspectRatio);
    // Written as a negated comparison so that NaN is refused along with zero and negative numbers.
    // The check also covers the default when the key is absent, and the fallback of 1 leaves the
    // fitter with a positive ratio.
    if (!(a->aspectRatio > 0)) {
        f.Bad("aspect", "must be above 0");
        a->aspectRatio = 1;
    }
    return f.Ok();
}

// MakeRecyclingList reads the vertical flag set here to choose its axis, so this entry has to come
// before a RecyclingList on the same object.
bool MakeScrollView(GameObject& obj, const Json& data, const std::string& file) {
    Fields f(data, file, "ScrollView");
    auto* s = obj.AddComponent<ScrollView>();
    f.Read("content", s->content);
    f.Read("viewport", s->viewport);
    f.Read("horizontal", s->horizontal);
    f.Read("vertical", s->vertical);
    f.Read("inertia", s->inertia);
    f.Read("decelerationRate", s->decelerationRate);
    f.Read("scrollSensitivity", s->scrollSensitivity);
    f.Read("scrollbarHandle", s->scrollbarHandle);
    return f.Ok();
}

bool MakeRecyclingList(GameObject& obj, const Json& data, const std::string& file) {
    Fields f(data, file, "RecyclingList");
    auto* l = obj.AddComponent<RecyclingList>();
    // A number means the length along the scroll axis, which a ScrollView added
    // earlier on the object decides (vertical unless it scrolls only sideways).
    auto* view = obj.GetComponent<ScrollView>();
    // Axis 0 is x and 1 is y. If the view has vertical off, cellSize 120 is a length along x; with
    // vertical on, even next to horizontal, or with no view at all, it is a length along y.
    int axis = view && !view->vertical ? 0 : 1;
    f.ReadVec2OrNumber("cellSize", l->cellSize, axis);
    f.ReadVec2OrNumber("spacing", l->spacing, axis);
    f.ReadBorder("padding", l->padding);
    f.Read("columns", l->columns);
    f.Read("rowTemplate", l->rowTemplate);
    // The row description is stored as it stands. Only its being an object is checked here, so
    // mistakes inside it are not reported by this maker.
    if (f.Has("row")) {
        if (f.Raw("row").is_object()) l->row = f.Raw("row");
        else f.Bad("row", "must be an object description");
    }
    // Keeps the template's file name beside the row description, which has not been built yet.
    l->sourceFile = file;
    // The lookup above sees only components already added, so a ScrollView listed later in the
    // template counts as missing. The list has been added and filled in by now; the problem shows
    // in the returned result.
    if (!view) f.Bad("type", "needs a ScrollView on the same object, before it");
    return f.Ok();
}

// Reads a map of named clips, each with its own nested reader. With no clips key the animator
// keeps the clips it was built with, and that counts as success.
bool MakePanelAnimator(GameObject& obj, const Json& data, const std::string& file) {
    Fields f(data, file, "PanelAnimator");
    auto* a = obj.AddComponent<PanelAnimator>();
    if (!f.Has("clips")) return true;
    const Json& clips = f.Raw("clips");
    if (!clips.is_object()) {
        f.Bad("clips", "must be an object of named clips");
        return false;
    }
    for (auto it = clips.begin(); it != clips.end(); ++it) {
        // A clip of the wrong kind is reported and skipped, so the other clips still load.
        if (!it->is_object()) {
            f.Bad("clips", ("'" + it.key() + "' must be an object").c_str());
            continue;
        }
        // A named local keeps the characters behind type.c_str() alive as long as the reader c.
        // For a clip called "open", problems are reported under "PanelAnimator.clips.open".
        std::string type = "PanelAnimator.clips." + it.key();
        Fields c(*it, file, type.c_str());
        PanelClip clip;
        c.ReadEnum("effect", clip.effect,
                   {{"scale-pop", PanelEffect::ScalePop}, {"fade", PanelEffect::Fade},
                    {"slide-left", PanelEffect::SlideFromLeft}, {"slide-right", PanelEffect::SlideFromRight},
                    {"slide-top", PanelEffect::SlideFromTop}, {"slide-bottom", PanelEffect::SlideFromBottom}});
        c.Read("duration", clip.duration);
        c.Read("closing", clip.closing);
        // The closing flag serves as the default for hideOnEnd, so it has to be read first. A
        // closing clip hides its panel unless hideOnEnd is false, and an opening clip can still
        // ask to hide.
        clip.hideOnEnd = clip.closing;
        c.Read("hideOnEnd", clip.hideOnEnd);
        // Replaces a clip of the same name as a whole and does not merge: an "open" entry that
        // gives only a duration takes its other values from a fresh PanelClip, not from the
        // earlier "open". A clip with a bad field is stored too, with the default in that field.
        a->clips[it.key()] = clip;
        // The nested reader keeps its own result, so a failure has to be passed on to f or the
        // maker would report success.
        if (!c.Ok()) f.Bad("clips", "has a bad clip");
    }
    return f.Ok();
}

}  // namespace

// The strings are the type names that templates use, so changing one breaks the templates that
// contain it. A type can be found by its name only after this has run.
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
