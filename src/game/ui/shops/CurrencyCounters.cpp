/*
 * Keeps three balance labels equal to the progress model. OnAttach finds the labels, Install
 * subscribes one shared refresh to the three change events, and Refresh rewrites every bound
 * label, so the first fill needs the labels bound before Install.
 */
#include "game/ui/shops/CurrencyCounters.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalContext.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/LM.h"

void CurrencyCounters::OnAttach() {
    engine::ui::ScreenBinder bind(Owner(), "ui/Currencies");
    bind.Bind("Gold/Count", &Gold);
    bind.Bind("Jewels/Count", &Jewels);
    bind.Bind("Honor/Count", &Honor);
}

void CurrencyCounters::Install(GlobalContext& context) {
    _context = &context;
    GlobalDataModel& progress = context.GlobalDataManager->Model;
    for (GuardedEvent<>* counter : {&progress.OnGoldChanged, &progress.OnJewelsChanged, &progress.OnHonorChanged})
        _subscriptions.push_back(counter->Subscribe([this] { Refresh(); }));
    // Fills the labels at once, without waiting for the first change.
    Refresh();
}

void CurrencyCounters::Refresh() {
    // The context is null until Install, so an earlier refresh does nothing.
    if (!_context) return;
    const GlobalDataModel& progress = _context->GlobalDataManager->Model;
    const LM& lm = *_context->LM;
    if (Gold) Gold->text = lm.Decorate(std::to_string(progress.Gold()));
    if (Jewels) Jewels->text = lm.Decorate(std::to_string(progress.Jewels()));
    if (Honor) Honor->text = lm.Decorate(std::to_string(progress.Honor()));
}
