#pragma once
// Rich-text tags for the text renderer: inline icons, colours and clock texts. The
// tag strings are exact; screens concatenate them with their labels.
#include "game/core/Icons.h"
#include "game/core/TextColor.h"

#include <string>
#include <vector>

class StringExtentions {
public:
    // "<sprite index=N>" at size 100, else "<size=S%><sprite index=N></size>"; N is the
    // icon's value, and anything outside 1..LastIcon shows icon 0 (gold).
    static std::string GetCurrencyTextSprite(Icons type, int size = 100);
    // "<color=...>" for the colour; an unknown value gives white.
    static std::string GetColorStartTag(TextColor textColor);
    static std::string GetColorEndTag();
    // Seconds as a clock: below 0 "0", under an hour "mm:ss", else "hh:mm:ss", and
    // from one day on "d.hh:mm:ss".
    static std::string ToTimeString(int num);
};

// "{0}", "{1}", ... in a localised format text replaced by the arguments, in one pass
// (a placeholder inside an argument stays as it is); a placeholder without an
// argument stays too.
std::string FormatText(const std::string& format, const std::vector<std::string>& arguments);
