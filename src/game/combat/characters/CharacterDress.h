#pragma once
// Swaps the sprites of a character's body parts to show armour sets: one sprite
// resolver per body part category, switched by set label.
//
// The label is the ArmorSetName member's name as text ("Knight", "squid_guard"). The
// character's sprite library turns (category, label) into the label its part's
// resolver shows: by default the set's folder, the label in lower case
// ("characters/knight/head"); a character may map labels of its own, so an enemy's
// "Default" head is its grunt head rather than a bare human one.
//
// Template (after "Skeleton"):
//   { "type": "CharacterDress", "library": { "Head": { "Default": "grunt" } } }
// Categories by CharacterCategory member name; the mapped label is a sprite library
// label (an outfit set folder or an entry of animations/sprite_library.json).
#include "engine/scene/Component.h"
#include "game/combat/CharacterCategory.h"
#include "game/economy/ArmorSetName.h"

#include <array>
#include <map>
#include <string>
#include <utility>

namespace engine { class SpriteResolver; class Skeleton; }

class CharacterDress : public engine::Component {
public:
    // The skeleton's sprite category of a part ("head", "l_arm_1").
    static std::string SkeletonCategory(CharacterCategory category);
    // The ArmorSetName member's name ("Knight").
    static std::string Label(ArmorSetName set);

    // Finds the resolvers on the skeleton of this object (or below it). Called on
    // attach; call again when the bones were rebuilt.
    void Bind();

    // The part's resolver switches to the sprite the library has for the label.
    void SetSprite(CharacterCategory category, const std::string& label);
    void SetHead(ArmorSetName set);
    void SetBody(ArmorSetName set);   // body and both arms
    void SetLegs(ArmorSetName set);   // thighs and shins
    void SetBoots(ArmorSetName set);
    // Every part in one set (a whole outfit).
    void SetAll(ArmorSetName set);

    // The character's own entry: (category, label) shows `resolverLabel`.
    void MapLabel(CharacterCategory category, const std::string& label, const std::string& resolverLabel);
    // What SetSprite(category, label) puts on the resolver.
    std::string ResolverLabel(CharacterCategory category, const std::string& label) const;
    // The label last set on a part ("" before any).
    const std::string& CurrentLabel(CharacterCategory category) const;
    engine::SpriteResolver* Resolver(CharacterCategory category) const;

    void OnAttach() override { Bind(); }

private:
    engine::SpriteResolver* _headResolver = nullptr;
    engine::SpriteResolver* _bodyResolver = nullptr;
    engine::SpriteResolver* _lArm1Resolver = nullptr;
    engine::SpriteResolver* _lArm2Resolver = nullptr;
    engine::SpriteResolver* _rArm1Resolver = nullptr;
    engine::SpriteResolver* _rArm2Resolver = nullptr;
    engine::SpriteResolver* _lLeg1Resolver = nullptr;
    engine::SpriteResolver* _lLeg2Resolver = nullptr;
    engine::SpriteResolver* _rLeg1Resolver = nullptr;
    engine::SpriteResolver* _rLeg2Resolver = nullptr;
    engine::SpriteResolver* _lBootResolver = nullptr;
    engine::SpriteResolver* _rBootResolver = nullptr;

    engine::SpriteResolver** Slot(CharacterCategory category);
    std::map<std::pair<CharacterCategory, std::string>, std::string> _library;
    std::array<std::string, 12> _labels;
};

// Registers the "CharacterDress" template component.
void RegisterCharacterDressComponent();
