/*
 * Builds the text and markup pieces that labels are put together from, each function working from
 * its arguments alone. A colour stays open until the caller appends the end tag. FormatText is the
 * one function that parses its input, scanning it once from left to right.
 */
#include "game/core/StringExtentions.h"

#include <cstdio>

std::string StringExtentions::GetCurrencyTextSprite(Icons type, int size) {
    int index = static_cast<int>(type);
    if (index < 1 || index > static_cast<int>(Icons::LastIcon)) index = 0;
    const std::string sprite = "<sprite index=" + std::to_string(index) + ">";
    if (size == 100) return sprite;
    return "<size=" + std::to_string(size) + "%>" + sprite + "</size>";
}

std::string StringExtentions::GetColorStartTag(TextColor textColor) {
    switch (textColor) {
        case TextColor::Grey: return "<color=grey>";
        case TextColor::Green: return "<color=green>";
        case TextColor::Yellow: return "<color=#F7CF10>";
        case TextColor::DarkRed: return "<color=#C01444>";
        case TextColor::ChineseRed: return "<color=#EB4B3D>";
        case TextColor::White: break;
    }
    return "<color=white>";
}

std::string StringExtentions::GetColorEndTag() { return "</color>"; }

std::string StringExtentions::ToTimeString(int num) {
    if (num < 0) return "0";
    const int days = num / 86400;
    // The remainders split one total: 90061 gives 1 day, 1 hour, 1 minute and 1 second, printed as
    // 1.01:01:01.
    const int hours = num / 3600 % 24;
    const int minutes = num / 60 % 60;
    const int seconds = num % 60;
    // The largest int gives 24855.03:14:07, 14 characters, so the buffer has room to spare.
    char buf[32];
    if (num < 3600) {
        std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, seconds);
    } else if (days == 0) {
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hours, minutes, seconds);
    } else {
        std::snprintf(buf, sizeof buf, "%d.%02d:%02d:%02d", days, hours, minutes, seconds);
    }
    return buf;
}

std::string FormatText(const std::string& format, const std::vector<std::string>& arguments) {
    std::string out;
    out.reserve(format.size());
    for (size_t at = 0; at < format.size();) {
        const size_t close = format[at] == '{' ? format.find('}', at) : std::string::npos;
        size_t index = 0;
        // Empty braces fail here, so {} is copied as plain text.
        bool digits = close != std::string::npos && close > at + 1;
        for (size_t k = at + 1; digits && k < close; ++k) {
            digits = format[k] >= '0' && format[k] <= '9';
            index = index * 10 + static_cast<size_t>(format[k] - '0');
        }
        if (digits && index < arguments.size()) {
            out += arguments[index];
            at = close + 1;
        } else {
            // Copying a single character lets a placeholder inside a failed one still match: {{0}
            // with x gives {x.
            out += format[at++];
        }
    }
    return out;
}
