#pragma once
// The field reader of one component's description in a template: its fields are
// logged as "<Type>.<key>" ("Sprite.size"), and its "type" names the factory, so it
// is no field of the component.
#include "engine/assets/FieldReader.h"

#include <string>

namespace engine {

class ComponentReader : public FieldReader {
public:
    ComponentReader(const nlohmann::json& data, const std::string& file, const char* type)
        : FieldReader(data, file, type) {
        Known({"type"});
    }
};

}  // namespace engine
