/*
 * Plays a store whose purchase dialog is answered by a call to Answer. Initialize fills the
 * product list, InitiatePurchase opens the dialog, and Answer closes it and picks the listener
 * call that fits the player's choice and the configured behaviour. Listener calls wait in _due
 * until Pump runs them, never inside the request. A completed purchase stays counted in
 * _unconsumed until ConfirmPendingPurchase takes it off.
 */
#include "outside/store/DesktopStore.h"


namespace outside {
namespace {

// The desktop's price list, in US dollars; a product it does not list costs the first.
struct Price {
    const char* id;
    const char* amount;
};
constexpr Price kPrices[] = {
    {"zelvansmoney1", "0.99"}, {"zelvansmoney2", "2.99"},  {"zelvansmoney3", "4.99"},  {"zelvansmoney4", "9.99"},
    {"zelvansmoney5", "19.99"}, {"zelvansmoney6", "49.99"}, {"zelvansset1", "4.99"},    {"zelvansset2", "9.99"},
    {"zelvansset3", "14.99"},  {"zelvansset4", "19.99"},   {"zelvansset5", "49.99"},   {"zelvansset6", "99.99"},
};

std::string PriceOf(const std::string& id) {
    for (const Price& p : kPrices)
        if (id == p.id) return p.amount;
    return kPrices[0].amount;
}

}  // namespace

const char* FailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    // Reached only by a value outside the enum, such as one cast from a number.
    return "Unknown";
}

std::optional<StoreBehaviour> StoreBehaviourFromName(const std::string& name) {
    if (name == "ok") return StoreBehaviour::Ok;
    if (name == "cancel") return StoreBehaviour::Cancel;
    if (name == "fail") return StoreBehaviour::Fail;
    if (name == "pending") return StoreBehaviour::Pending;
    return std::nullopt;
}

void DesktopStore::Initialize(const std::vector<std::string>& consumableIds, StoreListener* listener) {
    // The listener must live as long as answers can be pumped. Queued calls read _listener when
    // they run, so a second Initialize also redirects those still waiting.
    _listener = listener;
    for (const std::string& id : consumableIds) {
        const std::string amount = PriceOf(id);
        _products[id] = StoreProduct{id, "$" + amount, amount, "USD", true};
    }
    _due.push_back([this] {
        if (_listener) _listener->OnInitialized();
    });
}

std::optional<StoreProduct> DesktopStore::Known(const std::string& id) const {
    auto it = _products.find(id);
    if (it == _products.end()) return std::nullopt;
    return it->second;
}

std::optional<StoreProduct> DesktopStore::Product(const std::string& id) const { return Known(id); }

void DesktopStore::InitiatePurchase(const std::string& id) {
    const auto product = Known(id);
    // An id that was not given to Initialize opens no dialog and brings no listener call.
    if (!product) return;
    // One dialog at a time: the second request fails while the first dialog stays open.
    if (_dialog) {
        _due.push_back([this, p = *product] {
            if (_listener) _listener->OnPurchaseFailed(p, PurchaseFailureReason::ExistingPurchasePending);
        });
        return;
    }
    _dialog = id;
}

void DesktopStore::ConfirmPendingPurchase(const std::string& id) {
    auto it = _unconsumed.find(id);
    if (it == _unconsumed.end()) return;
    // Purchases of one product are counted: after two, the first confirmation leaves 1 and the
    // second removes the entry.
    if (--it->second <= 0) _unconsumed.erase(it);
}

std::optional<StoreDialog> DesktopStore::Dialog() const {
    if (!_dialog) return std::nullopt;
    return StoreDialog{*_dialog, Known(*_dialog)->LocalizedPriceString};
}

void DesktopStore::Answer(bool buy) {
    if (!_dialog) return;
    // The product is copied while _dialog still holds its id; closing the dialog then lets a new
    // purchase start before this answer is delivered.
    const StoreProduct product = *Known(*_dialog);
    _dialog.reset();
    // A refusal counts as UserCancelled whatever the behaviour is.
    if (!buy) {
        _due.push_back([this, product] {
            if (_listener) _listener->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
        });
        return;
    }
    switch (_behaviour) {
        case StoreBehaviour::Ok:
            // Counted before ProcessPurchase is queued, so the listener can confirm from inside
            // that call.
            ++_unconsumed[product.Id];
            _due.push_back([this, product] {
                if (_listener) _listener->ProcessPurchase(product);
            });
            break;
        case StoreBehaviour::Cancel:
        case StoreBehaviour::Fail: {
            const auto reason = _behaviour == StoreBehaviour::Cancel ? PurchaseFailureReason::UserCancelled
                                                                     : PurchaseFailureReason::PaymentDeclined;
            _due.push_back([this, product, reason] {
                if (_listener) _listener->OnPurchaseFailed(product, reason);
            });
            break;
        }
        // A deferred purchase is not complete, so nothing is added to _unconsumed.
        case StoreBehaviour::Pending:
            _due.push_back([this, product] {
                if (_listener) _listener->OnPurchaseDeferred(product);
            });
            break;
    }
}

void DesktopStore::Pump() {
    // The queue is emptied first because a listener may start another purchase, and adding to _due
    // during the loop would invalidate it.
    auto due = std::move(_due);
    _due.clear();
    for (auto& answer : due) answer();
}

}  // namespace outside
