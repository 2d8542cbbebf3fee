#pragma once
// Switches the SpriteRenderer on its object between outfit sets: the category names
// the part ("head", "r_arm_1"), the label the set ("knight"); see SpriteLibrary.
#include "engine/scene/Component.h"

#include <string>

namespace engine {

class SpriteResolver : public Component {
public:
    SpriteResolver() = default;
    SpriteResolver(std::string category, std::string label) : _category(std::move(category)), _label(std::move(label)) {}

    void SetCategoryAndLabel(std::string category, std::string label);
    void SetLabel(std::string label);
    const std::string& Category() const { return _category; }
    const std::string& Label() const { return _label; }
    // The sprite last put on the renderer (empty before that).
    const std::string& Sprite() const { return _sprite; }

    void OnAttach() override { Apply(); }
    // Writes the resolved sprite into the object's SpriteRenderer, if it has one.
    void Apply();

private:
    std::string _category;
    std::string _label = "default";
    std::string _sprite;
};

}  // namespace engine
