#pragma once
// The driver's state dump: one JSON document with the current Mode and UI State by
// member name, one section per model that exists, and the screens shown (Screens).
// New models add a section in StateDump.cpp; screens add their facts themselves
// (UIView::DescribeState).
#include <nlohmann/json.hpp>

class GlobalContext;
namespace engine { class App; }

namespace driver {

nlohmann::ordered_json BuildStateDump(const engine::App& app, GlobalContext& context);
bool WriteStateDump(const std::string& path, const engine::App& app, GlobalContext& context);

}  // namespace driver
