#pragma once
// The store purchaser of the service object: registers every product with the
// platform's store, keeps the store's prices in the preference store (so a later run
// shows them before the store answers) and hands a bought product to its grant.
//
// A purchase is granted exactly once. When the store reports it bought, the purchaser
// first records it ("PendingPurchase" + product, a plain int) and only then tells the
// store it is complete; the grant runs on the next frame tick, in one group of writes
// with the record's removal and the purchase counter, so a game stopped in between
// grants it at its next start, and one stopped after has nothing left to grant.
#include "game/core/GuardedEvent.h"
#include "game/economy/PurchasesList.h"
#include "outside/store/StoreService.h"

#include "engine/scene/Component.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine { class PreferenceStore; }
class AMAnalatics;

// How a purchase the player started ended, for the message the shop shows.
enum class PurchaseOutcome { Granted, Cancelled, Failed, Pending };

class Purchaser : public engine::Component, public outside::StoreListener {
public:
    static constexpr const char* LOADING = "Loading";
    static constexpr const char* BOUGHT_PREFIX = "Bought";
    static constexpr const char* PENDING_PREFIX = "PendingPurchase";

    // store and prefs may be nullptr (no store on this device; nothing is bought).
    Purchaser(outside::StoreService* store, engine::PreferenceStore* prefs) : _store(store), _prefs(prefs) {}

    // Product id -> the grant; installed by the donate shop.
    std::map<std::string, std::function<void()>> purchasesContainer;
    GuardedEvent<PurchasesList, PurchaseOutcome> OnPurchaseEnded{"Purchaser.OnPurchaseEnded"};

    void InitializePurchasing();
    bool IsInitialized() const { return _initialized; }
    // Starts the store's purchase of a product it offers; nothing otherwise.
    void BuyProduct(PurchasesList product);
    // The store's price text; nothing before the store has answered.
    std::optional<std::string> GetPrice(PurchasesList product) const;
    void SavePrices();
    // The price kept from the last time the store answered, else LOADING.
    std::string TryGetPrice(PurchasesList product) const;
    void InitPurchaserActions(std::map<std::string, std::function<void()>> map);
    // Restoring is for Apple's platforms; everywhere else it does nothing.
    void RestorePurchases() {}
    // Once a frame, on the frame loop: grants the recorded purchases whose grant is installed.
    void Tick();
    // Purchases recorded as bought and not yet granted.
    int PendingCount(PurchasesList product) const;

    void SetAnalytics(AMAnalatics* analytics) { _analytics = analytics; }
    outside::StoreService* Store() const { return _store; }

    void OnInitialized() override;
    void OnInitializeFailed(const std::string& error) override;
    void ProcessPurchase(const outside::StoreProduct& product) override;
    void OnPurchaseFailed(const outside::StoreProduct& product, outside::PurchaseFailureReason reason) override;
    void OnPurchaseDeferred(const outside::StoreProduct& product) override;

private:
    void Grant(PurchasesList product);
    void SendPurchase(const std::string& id);

    outside::StoreService* _store;
    engine::PreferenceStore* _prefs;
    AMAnalatics* _analytics = nullptr;
    bool _initialized = false;
    bool _grantsHeld = false;  // a grant could not be saved this run
};
