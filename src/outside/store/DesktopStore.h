#pragma once
// The desktop's in-app store: every product the game registers, at the prices below;
// a purchase opens the store's confirmation dialog with the price (drawn by the game),
// and a confirmed one ends the way the driver's --store picks:
//   ok       bought;
//   cancel   the store cancels it (UserCancelled), as when the player backs out of
//            the payment;
//   fail     the payment is declined (PaymentDeclined);
//   pending  it waits for an approval that does not come in this run (deferred).
// Cancelling the dialog itself ends UserCancelled whatever the choice.
#include "outside/store/StoreService.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace outside {

enum class StoreBehaviour { Ok, Cancel, Fail, Pending };

// "ok", "cancel", "fail", "pending"; nullopt for any other text.
std::optional<StoreBehaviour> StoreBehaviourFromName(const std::string& name);

class DesktopStore : public StoreService {
public:
    explicit DesktopStore(StoreBehaviour behaviour) : _behaviour(behaviour) {}

    void Initialize(const std::vector<std::string>& consumableIds, StoreListener* listener) override;
    std::optional<StoreProduct> Product(const std::string& id) const override;
    void InitiatePurchase(const std::string& id) override;
    void ConfirmPendingPurchase(const std::string& id) override;
    std::optional<StoreDialog> Dialog() const override;
    void Answer(bool buy) override;
    void Pump() override;

    // Purchases bought and not yet confirmed by the game, by product id.
    const std::map<std::string, int>& Unconsumed() const { return _unconsumed; }

private:
    std::optional<StoreProduct> Known(const std::string& id) const;

    StoreBehaviour _behaviour;
    StoreListener* _listener = nullptr;
    std::map<std::string, StoreProduct> _products;
    std::optional<std::string> _dialog;
    std::map<std::string, int> _unconsumed;
    std::vector<std::function<void()>> _due;
};

}  // namespace outside
