#pragma once
// The state dump's Screens section: what a tapping test needs to find its way
// without coordinates.
//   Views: every UI view shown (UIView; in a canvas, active), in scene order, by
//     class name, with its object's path, the tap-ui paths of its buttons that can
//     be pressed now (engine::ui::CollectPressable; a button belongs to the nearest
//     view above it), and the facts the view adds (UIView::DescribeState).
//   Focused: the tap-ui path of the key / gamepad focus (null: none), FocusShown
//     whether its frame is drawn.
//   UnfitTexts: every shown text that does not fit its rect at the size drawn.
// Paths are object names from the scene root ("Canvas/SettingsMenu/Window/Exit"); a
// path that names two objects is logged, as tap-ui can only reach the first.
#include <nlohmann/json.hpp>

class GlobalContext;
namespace engine {
class App;
}

namespace driver {

nlohmann::ordered_json ScreensDump(engine::App& app, GlobalContext& context);

}  // namespace driver
