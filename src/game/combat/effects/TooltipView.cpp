/*
 * Moves, colours and fills one floating number for the pool that owns it. A caller first takes it
 * out with SetPoolStatus, then sets StartPos, LerpDistance and the text, and after that feeds
 * SetInnerStep a growing share of its life. The child texts are looked up once, on the first text
 * or colour change, and ApplyColor is where text and shadow get the same fade.
 */
#include "game/combat/effects/TooltipView.h"

#include "engine/scene/ComponentReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/text/TextDrawable.h"

#include <algorithm>
#include <cmath>

namespace {

// Lives as long as the program, so GetText can return a reference even when no text was found.
const std::string kNoText;

// The shadow copy shows the inline icons as dark silhouettes too, so they keep the
// digits' outline instead of doubling in colour.
std::string ShadowMarkup(const std::string& text) {
    static const std::string open = "<sprite ";
    std::string out;
    size_t from = 0;
    for (size_t at; (at = text.find(open, from)) != std::string::npos;) {
        size_t end = text.find('>', at);
        // An unclosed tag ends the loop, and the rest of the string is appended unchanged below.
        if (end == std::string::npos) break;
        out.append(text, from, end - from);
        // A tag with its own color= keeps it. So "<sprite a>" becomes "<sprite a color=#2B1D16>".
        if (text.substr(at, end - at).find("color=") == std::string::npos)
            out += " color=#2B1D16";
        out += '>';
        from = end + 1;
    }
    out.append(text, from, std::string::npos);
    return out;
}

// t must lie in 0..1, or the result can leave the byte range; SetInnerStep clamps it first.
uint8_t LerpByte(uint8_t a, uint8_t b, float t) { return uint8_t(std::lround(float(a) + (float(b) - float(a)) * t)); }

}  // namespace

void TooltipView::Bind() {
    // Set before the search, so the search runs once even if it finds nothing.
    _bound = true;
    engine::GameObject* inner = Owner().Find("Inner");
    InnerRectTransform = inner ? &inner->GetTransform() : ThisRectTransform;
    engine::GameObject* holder = inner ? inner : &Owner();
    if (engine::GameObject* t = holder->Find("Text")) Text = t->GetComponent<engine::text::TextDrawable>();
    if (!Text) Text = Owner().GetComponentInChildren<engine::text::TextDrawable>();
    if (engine::GameObject* s = holder->Find("Shadow")) Shadow = s->GetComponent<engine::text::TextDrawable>();
}

void TooltipView::SetText(const std::string& text) {
    if (!_bound) Bind();
    if (Text) Text->text = text;
    if (Shadow) Shadow->text = ShadowMarkup(text);
}

const std::string& TooltipView::GetText() const { return Text ? Text->text : kNoText; }

void TooltipView::SetInnerStep(float p) {
    const float k = std::clamp(p, 0.0f, 1.0f);
    ThisRectTransform->SetPosition(StartPos + (LerpDistance - StartPos) * k);
    // The fade uses the whole-life share, not a share of the second half: at p = 0.75 an alpha
    // going from 255 to 0 is 64. Up to the half no colour is written, so the white must come from
    // SetPoolStatus.
    if (p > 0.5f) {
        const engine::Color w = engine::Color::White();
        ApplyColor({LerpByte(w.r, WhiteTransparent.r, k), LerpByte(w.g, WhiteTransparent.g, k),
                    LerpByte(w.b, WhiteTransparent.b, k), LerpByte(w.a, WhiteTransparent.a, k)});
    }
}

void TooltipView::ApplyColor(engine::Color c) {
    if (!_bound) Bind();
    _color = c;
    // As the text's alpha, so the inline icons fade with the digits.
    const float a = float(c.a) / 255.0f;
    if (Text) {
        Text->style.color = {c.r, c.g, c.b, 255};
        Text->alpha = a;
    }
    if (Shadow) Shadow->alpha = a;
}

void TooltipView::SetPoolStatus(bool inPool) {
    IsInPool = inPool;
    ThisRectTransform->SetPosition(POOL_POSITION);
    ApplyColor(engine::Color::White());
}

void RegisterTooltipViewComponent() {
    engine::PrefabLibrary::RegisterComponent("TooltipView", [](engine::GameObject& obj, const nlohmann::json& data,
                                                               const std::string& file) {
        engine::ComponentReader f(data, file, "TooltipView");
        obj.AddComponent<TooltipView>();
        return f.Ok();
    });
}
