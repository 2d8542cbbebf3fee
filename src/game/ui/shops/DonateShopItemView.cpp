/*
 * Shows one set, either as plain currency text or as text plus armour cells. OnAttach gathers the
 * labels and cells, Install stores the context, and SetItem picks the layout and fills it, looking
 * pictures up through that context. The title is written from outside through TitleText.
 */
#include "game/ui/shops/DonateShopItemView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalContext.h"
#include "game/economy/ArmorConfig.h"
#include "game/economy/Rank.h"
#include "game/services/audio/ButtonClick.h"

#include <cctype>

namespace {

constexpr int kRewardCells = 4;

// Builds the frame's sprite name from the rank's enum name in lower case: a rank named Rare would
// give ui/inventory/cell_rare.
std::string RankFrame(Rank rank) {
    std::string name(EnumName(rank));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "ui/inventory/cell_" + name;
}

}  // namespace

void DonateShopItemView::OnAttach() {
    engine::ui::ScreenBinder bind(Owner(), "ui/DonateShop");
    bind.BindObject("PricePlain", &PriceLabelPlain);
    bind.BindObject("PriceArmor", &PriceLabelWithArmor);
    bind.Bind("Title", &TitleText);
    bind.Bind("PricePlain/Text", &PricePlainText);
    bind.Bind("PriceArmor/Text", &PriceWithArmorText);
    bind.Bind("Buy/Label", &BuyText);
    bind.Bind("Icon", &Icon);
    bind.Bind("Buy", &BuyButton);
    for (int i = 0; i < kRewardCells; ++i) {
        RewardCell cell;
        const std::string path = "Rewards/Cell" + std::to_string(i);
        bind.Bind(path, &cell.Frame);
        bind.Bind(path + "/Icon", &cell.Picture);
        // Added even when nothing was bound, so rewardItems[i] stands for Cell i.
        rewardItems.push_back(cell);
    }
}

void DonateShopItemView::Install(GlobalContext& context) {
    _context = &context;
    BindClicked(BuyButton, context, [this] { OnItemClicked.Raise(ItemKey); });
}

void DonateShopItemView::SetItem(DonateShopState state, const std::string& text,
                                 const std::vector<RewardedArmorModel>& armours, const std::string& icon) {
    const bool withArmor = state == DonateShopState::CurrencyPlusArmor;
    if (PriceLabelPlain) PriceLabelPlain->SetActive(!withArmor);
    if (PriceLabelWithArmor) PriceLabelWithArmor->SetActive(withArmor);
    if (engine::ui::Text* label = withArmor ? PriceWithArmorText : PricePlainText) label->text = text;
    for (size_t i = 0; i < rewardItems.size(); ++i) {
        RewardCell& cell = rewardItems[i];
        // With two armours, cells 0 and 1 show and cells 2 and 3 are hidden; without armour all
        // four are hidden.
        const bool shown = withArmor && i < armours.size();
        if (cell.Frame) cell.Frame->Owner().SetActive(shown);
        // Also keeps armours[i] below from being read past the end of the list.
        if (!shown || !cell.Frame) continue;
        cell.Frame->sprite = RankFrame(armours[i].Rank);
        const auto& catalogue = _context->ArmorConfig->ArmorDatasByName;
        auto it = catalogue.find(armours[i].Name);
        // A name the catalogue lacks clears the picture, so the cell does not keep the one from an
        // earlier call.
        if (cell.Picture) cell.Picture->sprite = it != catalogue.end() ? it->second.Icon : std::string();
    }
    if (Icon) Icon->sprite = icon;
}

void DonateShopItemView::SetItemPrice(const std::string& price) {
    if (BuyText) BuyText->text = price;
}
