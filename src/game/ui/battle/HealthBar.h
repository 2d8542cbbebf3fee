#pragma once
// A fighter's health on a heads-up screen, the same on every battle's screen: the
// whole number over the bar ("63" for 62.6) and the fill at health / full health.
namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

// Either widget may be null; a full health of 0 shows an empty bar.
void ShowHealth(engine::ui::Text* text, engine::ui::Slider* slider, float health, float fullHealth);
