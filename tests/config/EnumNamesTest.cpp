// Member names are what analytics send and what the JSON data spells, numbers are
// what the saves store: both directions must agree with the catalogue's members.
#include "game/combat/CharacterCategory.h"
#include "game/combat/ObjectSource.h"
#include "game/combat/ThrowObjectEffectType.h"
#include "game/combat/ThrowObjectHeavyType.h"
#include "game/combat/ThrowObjectName.h"
#include "game/combat/ThrowObjectStatus.h"
#include "game/combat/ThrowObjectTypeNames.h"
#include "game/config/BackgroundColor.h"
#include "game/economy/ArmorName.h"
#include "game/economy/ArmorSetName.h"
#include "game/economy/ArmorType.h"
#include "game/economy/ChestItem.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/DonateShopState.h"
#include "game/economy/GoldShopPurchases.h"
#include "game/economy/InventoryItemState.h"
#include "game/economy/ItemType.h"
#include "game/economy/OpenType.h"
#include "game/economy/PurchasesList.h"
#include "game/economy/Rank.h"
#include "game/economy/RewardType.h"
#include "game/economy/SpellName.h"
#include "game/enemies/catalogue/ArmorChanceState.h"
#include "game/enemies/catalogue/EnemyName.h"
#include "game/enemies/catalogue/EnemyPositionName.h"
#include "game/enemies/catalogue/EnemyType.h"
#include "game/enemies/catalogue/HazardType.h"
#include "game/enemies/catalogue/MeleeWeapon.h"
#include "game/enemies/catalogue/ShieldName.h"
#include "game/modes/CampaignBackgroundType.h"
#include "game/modes/CampaignType.h"
#include "game/modes/TwoPlayerScenarioName.h"
#include "game/services/Language.h"
#include "game/services/LanguageFontType.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The fixture is empty because it only carries a type: gtest instantiates both typed tests below
// once for each entry of AllEnums, with TypeParam as that enum. A catalogue enum left out of the
// list gets neither check, and one that is added must work with EnumValues, EnumName, EnumToInt,
// EnumFromName and EnumFromInt.
template <class E>
class EnumRoundTrip : public ::testing::Test {};

using AllEnums = ::testing::Types<ObjectSource, ThrowObjectName, ThrowObjectType, ThrowObjectHeavyType,
                                  ThrowObjectEffectType, ThrowObjectStatus, CharacterCategory, Rank, ItemType,
                                  CurrencyType, OpenType, RewardType, ArmorType, ArmorName, ArmorSetName, SpellName,
                                  ChestItem, InventoryItemState, GoldShopPurchases, PurchasesList, DonateShopState,
                                  EnemyName, EnemyType, HazardType, MeleeWeapon, ArmorChanceState, ShieldName,
                                  EnemyPositionName, CampaignType, CampaignBackgroundType, TwoPlayerScenarioName,
                                  Language, LanguageFontType, BackgroundColor>;
// Registration has to come before the TYPED_TEST bodies, which refer to the suite by this name.
TYPED_TEST_SUITE(EnumRoundTrip, AllEnums);

// Walks the members that EnumValues lists and sends each one through its name and through its
// number and back. For this to work names and numbers must both be unique within the enum, since a
// lookup can give back only one member for a shared key.
TYPED_TEST(EnumRoundTrip, EveryMemberSurvivesNameAndNumber) {
    // The sets are local, so uniqueness is asked within one enum only. The same name may occur in
    // two enums with different numbers: Bow is 9 in ThrowObjectName and 3 in ThrowObjectType.
    std::set<std::string> names;
    std::set<int> numbers;
    for (TypeParam member : EnumValues<TypeParam>()) {
        std::string_view name = EnumName(member);
        // An assertion rather than an expectation: without a name the lookups below mean nothing,
        // as an empty name must be refused by EnumFromName.
        ASSERT_FALSE(name.empty());
        // The second part of insert's result is false when the set already held the value, which
        // is how a duplicate shows up.
        EXPECT_TRUE(names.insert(std::string(name)).second) << "duplicate name " << name;
        EXPECT_TRUE(numbers.insert(EnumToInt(member)).second) << "duplicate number for " << name;
        // The lookups return optionals, and an empty optional never equals a member, so a failed
        // lookup is reported here as a mismatch without being dereferenced.
        EXPECT_EQ(EnumFromName<TypeParam>(name), member) << name;
        EXPECT_EQ(EnumFromInt<TypeParam>(EnumToInt(member)), member) << name;
    }
}

// Input that matches no member must come back as an empty optional, not as a default member, so
// that callers can tell unknown data from real data.
TYPED_TEST(EnumRoundTrip, UnknownNamesAndNumbersAreRefused) {
    EXPECT_FALSE(EnumFromName<TypeParam>("").has_value());
    EXPECT_FALSE(EnumFromName<TypeParam>("NoSuchMember").has_value());
    // The probes bind future members too: an enum in the list that gained a member numbered 1000
    // or -2 would fail here.
    EXPECT_FALSE(EnumFromInt<TypeParam>(1000).has_value());
    // The probe is -2 because -1 is a real number in one of the enums:
    // TwoPlayerScenarioName::None.
    EXPECT_FALSE(EnumFromInt<TypeParam>(-2).has_value());
}

// Old saves store these numbers and analytics send these names; a renamed or renumbered
// member would silently break old saves, so the edges of each catalogue are pinned.
struct PinnedMember {
    // The first pair holds what the catalogue yields now, the second the literals it must match.
    // Names are views, not copies, so the text they point to has to outlive the table.
    std::string_view name;
    int number;
    std::string_view expectedName;
    int expectedNumber;
};

// Covers what the round trip can't: if a member's name or number changes in both directions alike,
// the round trip still passes. Were AMULET_GOLD to become 24, it would convert to 24 and back
// without complaint, while its row here compares 24 with the pinned 23.
TEST(EnumNames, CatalogueEdgesKeepTheirNamesAndNumbers) {
    // Reducing each member to a name and a number lets unrelated enum types share one table. The
    // spelling is pinned as it stands, so tidying "MeleeSwordsmanWithShied" would fail its row.
    const PinnedMember cases[] = {
        {EnumName(ThrowObjectName::Anvil), EnumToInt(ThrowObjectName::Anvil), "Anvil", 0},
        {EnumName(ThrowObjectName::WashingMachine), EnumToInt(ThrowObjectName::WashingMachine), "WashingMachine", 8},
        {EnumName(ThrowObjectName::Bow), EnumToInt(ThrowObjectName::Bow), "Bow", 9},
        {EnumName(ThrowObjectType::Bow), EnumToInt(ThrowObjectType::Bow), "Bow", 3},
        {EnumName(Rank::Immortal), EnumToInt(Rank::Immortal), "Immortal", 5},
        {EnumName(ArmorName::HELMET_ADIK), EnumToInt(ArmorName::HELMET_ADIK), "HELMET_ADIK", 0},
        {EnumName(ArmorName::AMULET_GOLD), EnumToInt(ArmorName::AMULET_GOLD), "AMULET_GOLD", 23},
        {EnumName(ArmorName::BOOTS_SQUID_GUARD), EnumToInt(ArmorName::BOOTS_SQUID_GUARD), "BOOTS_SQUID_GUARD", 30},
        {EnumName(ArmorSetName::squid_guard), EnumToInt(ArmorSetName::squid_guard), "squid_guard", 7},
        {EnumName(ArmorType::Ring), EnumToInt(ArmorType::Ring), "Ring", 5},
        {EnumName(SpellName::Berserk), EnumToInt(SpellName::Berserk), "Berserk", 4},
        {EnumName(ChestItem::DiamondChestX10), EnumToInt(ChestItem::DiamondChestX10), "DiamondChestX10", 2},
        {EnumName(OpenType::PlayerLevel), EnumToInt(OpenType::PlayerLevel), "PlayerLevel", 3},
        {EnumName(RewardType::DiamondChest), EnumToInt(RewardType::DiamondChest), "DiamondChest", 4},
        {EnumName(CurrencyType::Honor), EnumToInt(CurrencyType::Honor), "Honor", 3},
        {EnumName(InventoryItemState::LockedSpell), EnumToInt(InventoryItemState::LockedSpell), "LockedSpell", 6},
        {EnumName(EnemyName::MeleeSwordsmanWithShied), EnumToInt(EnemyName::MeleeSwordsmanWithShied),
         "MeleeSwordsmanWithShied", 3},
        {EnumName(EnemyName::FoolHard), EnumToInt(EnemyName::FoolHard), "FoolHard", 23},
        {EnumName(MeleeWeapon::Hammer), EnumToInt(MeleeWeapon::Hammer), "Hammer", 4},
        {EnumName(EnemyPositionName::Range3), EnumToInt(EnemyPositionName::Range3), "Range3", 3},
        {EnumName(TwoPlayerScenarioName::None), EnumToInt(TwoPlayerScenarioName::None), "None", -1},
        {EnumName(TwoPlayerScenarioName::Spearmens), EnumToInt(TwoPlayerScenarioName::Spearmens), "Spearmens", 5},
        {EnumName(GoldShopPurchases::gold_shop_mini_item_4), EnumToInt(GoldShopPurchases::gold_shop_mini_item_4),
         "gold_shop_mini_item_4", 5},
        {EnumName(PurchasesList::zelvansmoney6), EnumToInt(PurchasesList::zelvansmoney6), "zelvansmoney6", 5},
        {EnumName(PurchasesList::zelvansset1), EnumToInt(PurchasesList::zelvansset1), "zelvansset1", 6},
        {EnumName(PurchasesList::zelvansset6), EnumToInt(PurchasesList::zelvansset6), "zelvansset6", 11},
        {EnumName(Language::ru), EnumToInt(Language::ru), "ru", 0},
        {EnumName(Language::hi), EnumToInt(Language::hi), "hi", 10},
        {EnumName(Language::nl), EnumToInt(Language::nl), "nl", 14},
        {EnumName(LanguageFontType::asian_thai), EnumToInt(LanguageFontType::asian_thai), "asian_thai", 5},
        {EnumName(BackgroundColor::color_11), EnumToInt(BackgroundColor::color_11), "color_11", 10},
        {EnumName(CampaignBackgroundType::WoodlandsRocks_2), EnumToInt(CampaignBackgroundType::WoodlandsRocks_2),
         "WoodlandsRocks_2", 8},
        {EnumName(CharacterCategory::R_BOOT), EnumToInt(CharacterCategory::R_BOOT), "R_BOOT", 11},
    };
    // Expectations let the loop go on after a mismatch, so one run reports each changed row. The
    // number check adds the expected name because two bare integers would not tell which row
    // failed.
    for (const auto& c : cases) {
        EXPECT_EQ(c.name, c.expectedName);
        EXPECT_EQ(c.number, c.expectedNumber) << c.expectedName;
    }
}

// Catches members added or removed, which the round trip accepts. Each size is one more than the
// highest number pinned above for that enum, for example 31 armour names against BOOTS_SQUID_GUARD
// at 30, so appending a member means raising the count here.
TEST(EnumNames, CataloguesHaveTheirFullSize) {
    EXPECT_EQ(EnumCount<ArmorName>(), 31u);
    EXPECT_EQ(EnumCount<ArmorSetName>(), 8u);
    EXPECT_EQ(EnumCount<EnemyName>(), 24u);
    EXPECT_EQ(EnumCount<Language>(), 15u);
    EXPECT_EQ(EnumCount<BackgroundColor>(), 11u);
    EXPECT_EQ(EnumCount<PurchasesList>(), 12u);
}

TEST(EnumNames, NamesAreCaseSensitive) {
    // "Squid" and "squid_guard" are different sets; a lower-case "squid" is neither.
    EXPECT_EQ(EnumFromName<ArmorSetName>("Squid"), ArmorSetName::Squid);
    EXPECT_FALSE(EnumFromName<ArmorSetName>("squid").has_value());
    // Would be accepted by a lookup that ignores case, as squid_guard, or by one that matches only
    // the start of the text, as Squid.
    EXPECT_FALSE(EnumFromName<ArmorSetName>("Squid_guard").has_value());
    EXPECT_FALSE(EnumFromName<Language>("EN").has_value());
}
