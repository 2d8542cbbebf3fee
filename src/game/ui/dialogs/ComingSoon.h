#pragma once
// The message for a part of the game whose screens are not built yet: "Coming Soon"
// with the part's name in the message window, so a tap on its button says so instead
// of leading nowhere. The window's OK and close buttons lead back.
class GlobalContext;

inline constexpr int COMING_SOON_TITLE_ID = 400;
inline constexpr int COMING_SOON_TEXT_ID = 1102;
inline constexpr const char* COMING_SOON_PICTURE = "ui/dialogs/coming_soon";

// `featureNameId`: the text id of the part's name (the button's label).
void ShowComingSoon(GlobalContext& context, int featureNameId);
