// The rich-text markup: any bytes parse into spans of valid UTF-8, and the markup
// check agrees with the parser about what it accepted.
#include "engine/text/RichText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool ValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += n;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view markup(reinterpret_cast<const char*>(data), size);
    engine::text::TextStyle style;
    for (const engine::text::Span& span : engine::text::ParseRichText(markup, style)) {
        if (!ValidUtf8(span.text)) std::abort();
        if (span.IsSprite() && span.spriteIndex >= engine::text::kDefaultIconCount) std::abort();
        if (!(span.sizeScale >= 0.0f)) std::abort();  // also NaN
    }
    // Sound markup (no problems) never shows a '<' as typed text.
    if (engine::text::MarkupProblems(markup).empty())
        for (const engine::text::Span& span : engine::text::ParseRichText(markup, style))
            if (span.text.find('<') != std::string::npos) std::abort();
    return 0;
}
