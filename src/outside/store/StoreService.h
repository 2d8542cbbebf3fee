#pragma once
// The platform's in-app store as the game sees it: consumable products with their
// localised prices, and purchases. Every answer runs from Pump() on the caller's thread
// (the frame loop), never inside the call that asked. A purchase the store reported as
// bought stays unconsumed until the game confirms it (ConfirmPendingPurchase), so a
// game that stops before it granted the goods may ask for them again. A desktop
// stand-in says what its own confirmation dialog shows (Dialog) for the game to draw.
#include <optional>
#include <string>
#include <vector>

namespace outside {

// Why a purchase did not go through (the names the analytics event carries).
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

const char* FailureReasonName(PurchaseFailureReason reason);

struct StoreProduct {
    std::string Id;
    // As the player reads it ("$0.99", "0,99 €").
    std::string LocalizedPriceString;
    // The amount as a decimal number in text ("0.99"), and its ISO 4217 code.
    std::string LocalizedPrice;
    std::string IsoCurrencyCode;
    bool AvailableToPurchase = true;
};

// The store's own confirmation dialog on screen: the product and its price.
struct StoreDialog {
    std::string ProductId;
    std::string Price;
};

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& error) = 0;
    // Bought: the goods are owed until ConfirmPendingPurchase.
    virtual void ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
    // Waiting for an approval outside the game (a parent, a bank); nothing is owed yet.
    virtual void OnPurchaseDeferred(const StoreProduct& product) = 0;
};

class StoreService {
public:
    virtual ~StoreService() = default;
    virtual void Initialize(const std::vector<std::string>& consumableIds, StoreListener* listener) = 0;
    virtual std::optional<StoreProduct> Product(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& id) = 0;
    // The game has granted the purchase: the store may consume it.
    virtual void ConfirmPendingPurchase(const std::string& id) = 0;
    virtual std::optional<StoreDialog> Dialog() const = 0;
    // The player's answer in the store's own dialog.
    virtual void Answer(bool buy) = 0;
    virtual void Pump() = 0;
};

}  // namespace outside
