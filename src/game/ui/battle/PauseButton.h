#pragma once
// The pause button of a battle's heads-up screen: a tap (with the click), Escape, a
// pad's B or Back open the pause panel.
namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine
class GlobalContext;

void BindPauseButton(engine::ui::Button* pauseButton, engine::GameObject& screen, GlobalContext& context);
