/*
 * Writes one health value to a number and a bar. They can differ near zero: 0.4 of 100 reads "0"
 * while the bar keeps a sliver.
 */
#include "game/ui/battle/HealthBar.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

void ShowHealth(engine::ui::Text* text, engine::ui::Slider* slider, float health, float fullHealth) {
    if (text) text->text = std::to_string(std::lround(health));
    if (slider) slider->SetValue(fullHealth > 0.0f ? health / fullHealth : 0.0f, false);
}
