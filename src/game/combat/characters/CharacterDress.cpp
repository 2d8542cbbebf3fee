/*
 * Dresses a character by pointing the sprite resolvers on its bones at the pictures of an armour
 * set. Bind finds one resolver per body part category and keeps it in a slot. The set methods fan
 * out to SetSprite, which translates the set's label through the character's own library, or
 * failing that to lower case, and hands the result to the resolver in the slot. Bind therefore has
 * to run before a part can change. The template reader at the end fills the library.
 */
#include "game/combat/characters/CharacterDress.h"

#include "engine/scene/ComponentReader.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SpriteResolver.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

#include <cctype>
#include <functional>

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values other
// than EOF.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Depth first, parent before children, with obj itself included. Bind relies on this order when
// two bones carry the same category.
void ForEachBone(engine::GameObject& obj, const std::function<void(engine::GameObject&)>& fn) {
    fn(obj);
    for (const auto& c : obj.Children()) ForEachBone(*c, fn);
}

}  // namespace

std::string CharacterDress::SkeletonCategory(CharacterCategory category) { return Lower(EnumName(category)); }

std::string CharacterDress::Label(ArmorSetName set) { return std::string(EnumName(set)); }

// Gives the address of the member, so that Bind can write through it and the others can read it.
// Callers dereference the result without a test: a new category needs a case here, and its number
// must fit the 12 entries of _labels.
engine::SpriteResolver** CharacterDress::Slot(CharacterCategory category) {
    switch (category) {
        case CharacterCategory::Head: return &_headResolver;
        case CharacterCategory::Body: return &_bodyResolver;
        case CharacterCategory::L_ARM_1: return &_lArm1Resolver;
        case CharacterCategory::L_ARM_2: return &_lArm2Resolver;
        case CharacterCategory::R_ARM_1: return &_rArm1Resolver;
        case CharacterCategory::R_ARM_2: return &_rArm2Resolver;
        case CharacterCategory::L_LEG_1: return &_lLeg1Resolver;
        case CharacterCategory::L_LEG_2: return &_lLeg2Resolver;
        case CharacterCategory::R_LEG_1: return &_rLeg1Resolver;
        case CharacterCategory::R_LEG_2: return &_rLeg2Resolver;
        case CharacterCategory::L_BOOT: return &_lBootResolver;
        case CharacterCategory::R_BOOT: return &_rBootResolver;
    }
    return nullptr;
}

// The cast lets a const method reuse Slot; nothing is written through it here.
engine::SpriteResolver* CharacterDress::Resolver(CharacterCategory category) const {
    return *const_cast<CharacterDress*>(this)->Slot(category);
}

void CharacterDress::Bind() {
    // Old pointers are cleared first, as their bones may be gone after a rebuild. _labels stays as
    // it was and no label is applied again, so new resolvers show a set only after the next Set
    // call.
    for (CharacterCategory c : EnumValues<CharacterCategory>()) *Slot(c) = nullptr;
    ForEachBone(Owner(), [this](engine::GameObject& o) {
        auto* r = o.GetComponent<engine::SpriteResolver>();
        if (!r) return;
        // The first resolver met for a category keeps the slot; later ones of the same category
        // are ignored.
        for (CharacterCategory c : EnumValues<CharacterCategory>())
            if (r->Category() == SkeletonCategory(c) && !*Slot(c)) *Slot(c) = r;
    });
}

void CharacterDress::MapLabel(CharacterCategory category, const std::string& label, const std::string& resolverLabel) {
    _library[{category, label}] = resolverLabel;
}

// The lookup is case-sensitive. With a library of { "Head": { "Default": "grunt" } }, Head and
// "Default" give "grunt", while Body and "Default" find no entry and give "default".
std::string CharacterDress::ResolverLabel(CharacterCategory category, const std::string& label) const {
    auto it = _library.find({category, label});
    return it != _library.end() ? it->second : Lower(label);
}

const std::string& CharacterDress::CurrentLabel(CharacterCategory category) const {
    return _labels[size_t(EnumToInt(category))];
}

void CharacterDress::SetSprite(CharacterCategory category, const std::string& label) {
    engine::SpriteResolver* r = *Slot(category);
    // A missing part keeps its recorded label, so CurrentLabel tells what was really handed to a
    // resolver.
    if (!r) {
        engine::Log::Warning("CharacterDress: '" + Owner().Name() + "' has no " + std::string(EnumName(category)) + " part");
        return;
    }
    r->SetLabel(ResolverLabel(category, label));
    _labels[size_t(EnumToInt(category))] = label;
}

void CharacterDress::SetHead(ArmorSetName set) { SetSprite(CharacterCategory::Head, Label(set)); }

void CharacterDress::SetBody(ArmorSetName set) {
    for (CharacterCategory c : {CharacterCategory::Body, CharacterCategory::L_ARM_1, CharacterCategory::L_ARM_2,
                                CharacterCategory::R_ARM_1, CharacterCategory::R_ARM_2})
        SetSprite(c, Label(set));
}

void CharacterDress::SetLegs(ArmorSetName set) {
    for (CharacterCategory c : {CharacterCategory::L_LEG_1, CharacterCategory::L_LEG_2, CharacterCategory::R_LEG_1,
                                CharacterCategory::R_LEG_2})
        SetSprite(c, Label(set));
}

void CharacterDress::SetBoots(ArmorSetName set) {
    for (CharacterCategory c : {CharacterCategory::L_BOOT, CharacterCategory::R_BOOT}) SetSprite(c, Label(set));
}

// The four calls cover 1 + 5 + 4 + 2 = 12 parts.
void CharacterDress::SetAll(ArmorSetName set) {
    SetHead(set);
    SetBody(set);
    SetLegs(set);
    SetBoots(set);
}

namespace {

bool MakeCharacterDress(engine::GameObject& obj, const nlohmann::json& data, const std::string& file) {
    engine::ComponentReader f(data, file, "CharacterDress");
    auto* dress = obj.AddComponent<CharacterDress>();
    const nlohmann::json* lib = f.Find("library");
    // The library is optional: without it, labels simply turn to lower case.
    if (!lib) return f.Ok();
    if (!lib->is_object()) {
        f.Bad("library", "must map categories to {label: resolver label}");
        return false;
    }
    for (const auto& [categoryName, labels] : lib->items()) {
        auto category = EnumFromName<CharacterCategory>(categoryName);
        if (!category || !labels.is_object()) {
            f.Bad("library." + categoryName, "must be a CharacterCategory member mapping labels to resolver labels");
            // A bad category is reported and skipped, so the remaining ones are still read and
            // checked.
            continue;
        }
        for (const auto& [label, target] : labels.items()) {
            std::string resolverLabel;
            if (f.Read(target, resolverLabel, f.Path("library." + categoryName + "." + label), engine::NonEmpty()))
                dress->MapLabel(*category, label, resolverLabel);
        }
    }
    return f.Ok();
}

}  // namespace

void RegisterCharacterDressComponent() {
    engine::PrefabLibrary::RegisterComponent("CharacterDress", MakeCharacterDress);
}
