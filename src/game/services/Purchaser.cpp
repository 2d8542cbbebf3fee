/*
 * Turns store purchases into goods in two separate steps, so that a purchase outlasts a restart
 * between them. When the store reports a purchase, a pending count for the product goes up in the
 * preferences and the store gets its confirmation. Tick later works the counts off by running the
 * action registered for each product, then reports the sale and raises OnPurchaseEnded. Nothing is
 * granted until InitPurchaserActions has supplied the actions. Prices are saved in the same
 * preferences, so they can be shown before the store is up.
 */
#include "game/services/Purchaser.h"

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/services/AMAnalatics.h"

#include <vector>

namespace {

std::string Name(PurchasesList product) { return std::string(EnumName(product)); }

}  // namespace

// The guard stops repeats only after OnInitialized has run, so a start that failed can be tried
// again. The store answers through this object's callbacks.
void Purchaser::InitializePurchasing() {
    if (_initialized || !_store) return;
    std::vector<std::string> ids;
    for (const auto& m : EnumInfo<PurchasesList>::Members) ids.emplace_back(m.name);
    _store->Initialize(ids, this);
}

void Purchaser::OnInitialized() {
    _initialized = true;
    SavePrices();
}

// _initialized stays false, so BuyProduct does nothing and GetPrice gives nullopt, while
// TryGetPrice can still show a price saved earlier.
void Purchaser::OnInitializeFailed(const std::string& error) {
    engine::Log::Warning("store: the in-app store did not start: " + error);
}

// A product that cannot be bought now is ignored silently: no purchase starts and OnPurchaseEnded
// is not raised.
void Purchaser::BuyProduct(PurchasesList product) {
    if (!_initialized) return;
    const auto offered = _store->Product(Name(product));
    if (!offered || !offered->AvailableToPurchase) return;
    _store->InitiatePurchase(offered->Id);
}

std::optional<std::string> Purchaser::GetPrice(PurchasesList product) const {
    if (!_initialized) return std::nullopt;
    const auto offered = _store->Product(Name(product));
    if (!offered) return std::nullopt;
    return offered->LocalizedPriceString;
}

// A product without a price from the store is skipped, so its previously saved price stays.
void Purchaser::SavePrices() {
    if (!_prefs) return;
    for (const auto& m : EnumInfo<PurchasesList>::Members)
        if (const auto price = GetPrice(m.value)) _prefs->SetString(Name(m.value), *price, engine::PrefVariant::Protected);
}

std::string Purchaser::TryGetPrice(PurchasesList product) const {
    const std::string key = Name(product);
    if (!_prefs || !_prefs->HasKey(key, engine::PrefVariant::Protected)) return LOADING;
    return _prefs->GetString(key, LOADING, engine::PrefVariant::Protected);
}

// Replaces the whole map, keyed by product name. While it is empty Tick grants nothing and the
// debts wait in the preferences.
void Purchaser::InitPurchaserActions(std::map<std::string, std::function<void()>> map) {
    purchasesContainer = std::move(map);
}

int Purchaser::PendingCount(PurchasesList product) const {
    return _prefs ? _prefs->GetInt(PENDING_PREFIX + Name(product)) : 0;
}

void Purchaser::ProcessPurchase(const outside::StoreProduct& product) {
    const auto member = EnumFromName<PurchasesList>(product.Id);
    if (!member) {
        engine::Log::Warning("store: bought '" + product.Id + "', which the game does not sell; nothing is granted");
    } else if (_prefs) {
        // Recorded before the store hears it is complete: from here on the goods are owed.
        const std::string key = PENDING_PREFIX + product.Id;
        // A count rather than a flag, so two purchases of one product before the next Tick go 0,
        // 1, 2 and are both granted.
        _prefs->SetInt(key, PendingCount(*member) + 1);
    }
    _store->ConfirmPendingPurchase(product.Id);
}

// Does not ask whether the store has started, so debts left from an earlier run are paid without
// it. `owed` is read once per product and counted down locally, which ends the loop even when
// Grant returns early and leaves the record alone.
void Purchaser::Tick() {
    if (!_prefs || purchasesContainer.empty() || _grantsHeld) return;
    for (const auto& m : EnumInfo<PurchasesList>::Members)
        for (int owed = PendingCount(m.value); owed > 0 && !_grantsHeld; --owed) Grant(m.value);
}

void Purchaser::Grant(PurchasesList product) {
    const std::string name = Name(product);
    auto it = purchasesContainer.find(name);
    // A product without an action stays owed and is tried again on the next Tick.
    if (it == purchasesContainer.end() || !it->second) return;
    {
        // The grant, its count and the record's removal reach the store together or not at all.
        auto tx = _prefs->BeginGroup();
        it->second();
        const std::string bought = BOUGHT_PREFIX + name;
        _prefs->SetInt(bought, _prefs->HasKey(bought) ? _prefs->GetInt(bought) + 1 : 1);
        // Each call settles one unit: a record of 2 is rewritten as 1, and a record of 1 is
        // deleted rather than stored as 0.
        const int left = PendingCount(product) - 1;
        if (left > 0) _prefs->SetInt(PENDING_PREFIX + name, left);
        else _prefs->DeleteKey(PENDING_PREFIX + name);
        if (!tx.Commit()) {
            // The goods are in play but not saved: granting again would pay twice in
            // this run; the record stays for the next start.
            engine::Log::Error("store: the grant of " + name + " could not be saved; the next start grants it");
            _grantsHeld = true;
            return;
        }
    }
    // Reached only after a successful commit, so a grant that will be repeated at the next start
    // is not reported now. The group's scope has closed, which keeps whatever the listeners write
    // out of it.
    SendPurchase(name);
    OnPurchaseEnded.Raise(product, PurchaseOutcome::Granted);
}

// Sent once per granted unit, hence the fixed quantity of 1. If the store no longer offers the
// product, the event still goes out with empty currency and revenue.
void Purchaser::SendPurchase(const std::string& id) {
    if (!_analytics) return;
    const auto offered = _store ? _store->Product(id) : std::nullopt;
    _analytics->LogAppEvent("af_purchase", {{"af_currency", offered ? offered->IsoCurrencyCode : std::string()},
                                            {"af_revenue", offered ? offered->LocalizedPrice : std::string()},
                                            {"af_quantity", std::string("1")},
                                            {"af_content_type", id},
                                            {"af_content_id", id}});
}

void Purchaser::OnPurchaseFailed(const outside::StoreProduct& product, outside::PurchaseFailureReason reason) {
    if (_analytics)
        _analytics->LogAppEvent("donate_shop_item_buy_failure",
                                {{"name", product.Id}, {"failureReason", std::string(outside::FailureReasonName(reason))}});
    // Looked up after the analytics event, so a failure for an unknown id is still reported there,
    // but there is no member to raise OnPurchaseEnded with.
    const auto member = EnumFromName<PurchasesList>(product.Id);
    if (!member) return;
    OnPurchaseEnded.Raise(*member, reason == outside::PurchaseFailureReason::UserCancelled ? PurchaseOutcome::Cancelled
                                                                                           : PurchaseOutcome::Failed);
}

// Only announces the wait. Nothing is recorded as owed until ProcessPurchase is called for the
// product.
void Purchaser::OnPurchaseDeferred(const outside::StoreProduct& product) {
    if (const auto member = EnumFromName<PurchasesList>(product.Id))
        OnPurchaseEnded.Raise(*member, PurchaseOutcome::Pending);
}
