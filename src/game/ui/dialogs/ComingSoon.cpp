/*
 * Looks up the feature's name, sets it into the localized message and hands the result to the
 * shared InfoWindow, whose SetInfo also opens it; no closing callback is passed.
 */
#include "game/ui/dialogs/ComingSoon.h"

#include "game/core/GlobalContext.h"
#include "game/core/StringExtentions.h"
#include "game/core/UIMonoInstaller.h"
#include "game/services/LM.h"
#include "game/ui/dialogs/InfoWindow.h"

void ShowComingSoon(GlobalContext& context, int featureNameId) {
    const LM& lm = *context.LM;
    context.UIMonoInstaller->InfoWindow->SetInfo(lm.Word(COMING_SOON_TITLE_ID),
                                                 FormatText(lm.Word(COMING_SOON_TEXT_ID), {lm.Word(featureNameId)}),
                                                 COMING_SOON_PICTURE);
}
