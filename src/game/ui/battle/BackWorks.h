#pragma once
// A back action that works the first of the buttons that can be pressed now (shown,
// not greyed), as a click would. Unlike engine::ui::BackPresses it does not make them
// the screen's close button, so the key focus may start on them: on these screens
// the way back is also the way on (resume, continue).
#include <vector>

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

void BackWorksFirstOf(engine::GameObject& screen, std::vector<engine::ui::Button*> buttons);
