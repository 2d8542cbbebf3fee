/*
 * Turns markup into spans of uniform style. Parser reads the text once: plain text collects in
 * _text, and each accepted style tag first flushes it into a span with the style in force and then
 * changes that style, kept as stacks for colour, size and font and as counters for bold and
 * strike. A tag that is malformed, unknown or closes nothing stays in the text as typed.
 * MarkupProblems runs the same parser with a list for notes, so they come from the same decisions.
 */
#include "engine/text/RichText.h"

#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine::text {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters for bytes above 127, which are negative in a signed char and not valid
    // arguments for tolower.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Strips one pair of matching quotes; a single quote mark or an unequal pair stays. The view still
// points into the input.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The whole text must be the number: "12x" and " 12" fail, and so does "+12", as from_chars takes
// no plus sign. The isfinite test is for "inf" and "nan", which from_chars accepts.
std::optional<float> ParseNumber(std::string_view s) {
    if (s.empty()) return std::nullopt;
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A number too large for int fails as well; a negative one passes, so the caller checks the range.
std::optional<int> ParseIndex(std::string_view s) {
    if (s.empty()) return std::nullopt;
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// "name=value name2=value2" (values may be quoted); false on anything else.
struct Attribute {
    std::string name;
    std::string_view value;
};
bool SplitAttributes(std::string_view s, std::vector<Attribute>& out) {
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        if (i >= s.size()) break;
        size_t eq = s.find('=', i);
        if (eq == std::string_view::npos || eq == i) return false;
        std::string_view name = s.substr(i, eq - i);
        // Catches a bare word ahead of an attribute, as in "big size=3".
        if (name.find(' ') != std::string_view::npos) return false;
        size_t v = eq + 1, end = v;
        if (v < s.size() && (s[v] == '"' || s[v] == '\'')) {
            end = s.find(s[v], v + 1);
            if (end == std::string_view::npos) return false;
            ++end;
        } else {
            while (end < s.size() && s[end] != ' ') ++end;
        }
        if (end == v) return false;
        out.push_back({Lower(name), Unquote(s.substr(v, end - v))});
        i = end;
    }
    return true;
}

class Parser {
public:
    // problems: when given, what a careful author would fix is noted there (a '<' that
    // opens no tag, a close of nothing open or out of order, a tag left open).
    Parser(const TextStyle& base, int iconCount, std::vector<std::string>* problems = nullptr)
        : _base(base), _iconCount(iconCount), _problems(problems) {
        // The bottom entries hold the base style. Closing tags need more than one entry to pop, so
        // back() is valid throughout.
        _colors.push_back(base.color);
        _scales.push_back(1.0f);
        _fonts.push_back(base.font);
    }

    std::vector<Span> Run(std::string_view markup) {
        size_t i = 0;
        while (i < markup.size()) {
            if (markup[i] == '<') {
                size_t close = markup.find('>', i + 1);
                size_t nextOpen = markup.find('<', i + 1);
                // A '>' that comes after another '<' belongs to that one: in "1 < 2" followed by a
                // bold tag, the first '<' is text.
                if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close) &&
                    Apply(markup.substr(i + 1, close - i - 1))) {
                    // A tag between "\r" and "\n" makes them two line breaks.
                    _afterCr = false;
                    i = close + 1;
                    continue;
                }
                // Without a '>' the note quotes at most 24 bytes, which may cut a character in
                // half, so the quote goes through SanitizeUtf8.
                const size_t shown = close == std::string_view::npos ? std::min<size_t>(markup.size() - i, 24)
                                                                     : close - i + 1;
                const std::string typed = SanitizeUtf8(markup.substr(i, shown));
                Note("'" + typed + (typed.size() > 1 && typed[1] == '/' ? "' closes nothing that is open"
                                                                        : "' is not a tag") +
                     " (it shows as typed)");
            }
            // Plain text, including a '<' that did not open a tag.
            size_t next = markup.find('<', i + 1);
            // Searching from i + 1 steps over a refused '<', so the loop moves on.
            if (next == std::string_view::npos) next = markup.size();
            AppendText(markup.substr(i, next - i));
            i = next;
        }
        Flush();
        for (char kind : _open)
            if (kind != 'f') Note(std::string("<") + KindName(kind) + "> is not closed");
        return std::move(_spans);
    }

private:
    // Text as typed, with malformed UTF-8 replaced and "\r\n" or a lone "\r" as "\n".
    void AppendText(std::string_view raw) {
        for (char c : SanitizeUtf8(raw)) {
            // The "\r" becomes the line break at once, and the flag swallows a "\n" right after
            // it: "\r\n" gives one break, "\r\r\n" two.
            if (c == '\r') {
                _text += '\n';
                _afterCr = true;
                continue;
            }
            if (!(c == '\n' && _afterCr)) _text += c;
            _afterCr = false;
        }
    }

    Span Current() const {
        Span s;
        s.color = _colors.back();
        s.sizeScale = _scales.back();
        s.strike = _strike > 0;
        s.bold = _base.bold || _bold > 0;
        s.font = _fonts.back();
        return s;
    }

    // Ends the collected text as a span in the current style, so it has to run before any change
    // of style. It joins the previous text span when nothing but the text differs: an empty pair
    // of bold tags inside a word leaves one span.
    void Flush() {
        if (_text.empty()) return;
        Span s = Current();
        s.text = std::move(_text);
        _text.clear();
        if (!_spans.empty() && !_spans.back().IsSprite()) {
            Span& last = _spans.back();
            Span probe = s;
            // Giving the copy the previous text makes == compare the style alone.
            probe.text = last.text;
            if (probe == last) {
                last.text += s.text;
                return;
            }
        }
        _spans.push_back(std::move(s));
    }

    // Applies one tag (the text between '<' and '>'); false leaves it as text.
    bool Apply(std::string_view tag) {
        if (tag.empty() || tag.front() == ' ') return false;
        std::string lower = Lower(tag);
        if (lower == "br" || lower == "br/" || lower == "br /") {
            _text += '\n';
            return true;
        }
        // Opened and Closed return true so that they can be chained here. For closing tags the
        // depth is tested first, which leaves a close of nothing as text.
        if (lower == "b") return Opened('b') && Change([&] { ++_bold; });
        if (lower == "s") return Opened('s') && Change([&] { ++_strike; });
        if (lower == "/b") return _bold > 0 && Closed('b') && Change([&] { --_bold; });
        if (lower == "/s") return _strike > 0 && Closed('s') && Change([&] { --_strike; });
        if (lower == "/size") return _scales.size() > 1 && Closed('z') && Change([&] { _scales.pop_back(); });
        if (lower == "/color") return _colors.size() > 1 && Closed('c') && Change([&] { _colors.pop_back(); });
        if (lower == "/font") return _fonts.size() > 1 && Closed('f') && Change([&] { _fonts.pop_back(); });

        if (lower.rfind("sprite", 0) == 0 && (lower.size() == 6 || lower[6] == ' ' || lower[6] == '='))
            return Sprite(tag);
        std::vector<Attribute> attrs;
        if (!SplitAttributes(tag, attrs) || attrs.size() != 1) return false;
        const Attribute& a = attrs.front();
        if (a.name == "size") {
            auto scale = SizeScale(a.value);
            return scale && Opened('z') && Change([&] { _scales.push_back(*scale); });
        }
        if (a.name == "color") {
            auto c = ParseColor(a.value);
            return c && Opened('c') && Change([&] { _colors.push_back(*c); });
        }
        if (a.name == "font") {
            std::string name(a.value);
            bool ok = !name.empty() && std::none_of(name.begin(), name.end(), [](char c) { return c == ' '; });
            return ok && Opened('f') && Change([&] { _fonts.push_back(name); });
        }
        return false;
    }

    // The order tags were opened in ('b', 's', 'z' size, 'c' colour, 'f' font), for the
    // problems only: a close must match the innermost open tag. <font> may stay open
    // (it sets the family for the rest of the text) and be closed under others.
    bool Opened(char kind) {
        _open.push_back(kind);
        return true;
    }
    bool Closed(char kind) {
        auto it = std::find(_open.rbegin(), _open.rend(), kind);
        if (it == _open.rend()) return true;  // only the stacks' sizes count for the text
        // Looks at what was opened after the tag being closed; fonts among it don't count, being
        // allowed to stay open.
        if (it != _open.rbegin() && std::any_of(_open.rbegin(), it, [](char k) { return k != 'f'; }))
            Note(std::string("</") + KindName(kind) + "> closes it before <" + KindName(_open.back()) + ">");
        // Gives the forward iterator to the same element as it; base() alone would point one past
        // it. Just this entry goes, and tags opened inside stay open.
        _open.erase(std::next(it).base());
        return true;
    }
    static const char* KindName(char kind) {
        switch (kind) {
            case 'b': return "b";
            case 's': return "s";
            case 'z': return "size";
            case 'c': return "color";
            default: return "font";
        }
    }
    void Note(std::string problem) {
        if (_problems) _problems->push_back(std::move(problem));
    }

    template <class Fn>
    bool Change(Fn&& fn) {
        Flush();
        fn();
        return true;
    }

    // Converts a size value into a factor of the base size. Percentages multiply the current
    // scale, so 50% inside 50% gives 0.25. A signed number adds pixels to the current size, a
    // plain one replaces it: with base 40 and current scale 0.5, both "+10" and "30px" give 30 /
    // 40 = 0.75. Negative results become 0.
    std::optional<float> SizeScale(std::string_view v) const {
        if (v.empty()) return std::nullopt;
        float current = _scales.back();
        if (v.back() == '%') {
            auto n = ParseNumber(v.substr(0, v.size() - 1));
            if (!n) return std::nullopt;
            return std::max(0.0f, current * *n / 100.0f);
        }
        if (v.size() > 2 && Lower(v.substr(v.size() - 2)) == "px") v.remove_suffix(2);
        bool relative = v.front() == '+' || v.front() == '-';
        auto n = ParseNumber(v.front() == '+' ? v.substr(1) : v);
        // Pixel values can't be turned into a factor without a positive base size; the negated
        // test makes NaN fail too.
        if (!n || !(_base.sizePx > 0)) return std::nullopt;
        float px = relative ? current * _base.sizePx + *n : *n;
        return std::max(0.0f, px / _base.sizePx);
    }

    // "sprite index=N [color=#..]" or "sprite=N".
    bool Sprite(std::string_view tag) {
        std::vector<Attribute> attrs;
        std::string_view rest = tag.substr(6);
        std::optional<int> index;
        std::optional<Color> tint;
        if (!rest.empty() && rest.front() == '=') {
            index = ParseIndex(Unquote(rest.substr(1)));
        } else {
            if (rest.empty() || rest.front() != ' ' || !SplitAttributes(rest, attrs)) return false;
            for (const auto& a : attrs) {
                // A second index or color falls through to the refusal, as does an unknown name.
                if (a.name == "index" && !index) index = ParseIndex(a.value);
                else if (a.name == "color" && !tint) tint = ParseColor(a.value);
                else return false;
                if ((a.name == "index" && !index) || (a.name == "color" && !tint)) return false;
            }
        }
        if (!index || *index < 0 || *index >= _iconCount) return false;
        Flush();
        Span s = Current();
        s.spriteIndex = *index;
        // The tint is separate from the text colour in s.color and doesn't follow the color tags
        // around the icon.
        s.spriteTint = tint.value_or(Color::White());
        _spans.push_back(std::move(s));
        return true;
    }

    // Held by reference, so the caller's style must outlive the call to Run.
    const TextStyle& _base;
    int _iconCount;
    std::vector<Span> _spans;
    std::string _text;
    std::vector<Color> _colors;
    std::vector<float> _scales;
    std::vector<std::string> _fonts;
    int _bold = 0;
    int _strike = 0;
    bool _afterCr = false;
    std::vector<std::string>* _problems;
    std::vector<char> _open;
};

}  // namespace

std::optional<Color> ParseColor(std::string_view value) {
    value = Unquote(value);
    if (value.empty()) return std::nullopt;
    if (value.front() == '#') {
        std::string_view hex = value.substr(1);
        // Three or six digits give RGB; four or eight add alpha, which is otherwise 255.
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
        bool shortForm = hex.size() <= 4;
        uint8_t parts[4] = {0, 0, 0, 255};
        size_t count = shortForm ? hex.size() : hex.size() / 2;
        for (size_t i = 0; i < count; ++i) {
            // A short digit counts twice: in "#f80" the 8 becomes 8 * 16 + 8 = 136, giving 255,
            // 136, 0.
            int hi = HexDigit(hex[shortForm ? i : 2 * i]);
            int lo = shortForm ? hi : HexDigit(hex[2 * i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            parts[i] = uint8_t(hi * 16 + lo);
        }
        return Color{parts[0], parts[1], parts[2], parts[3]};
    }
    struct Named {
        const char* name;
        Color color;
    };
    static const Named kNames[] = {
        {"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}},       {"red", {255, 0, 0, 255}},
        {"green", {0, 255, 0, 255}},     {"blue", {0, 0, 255, 255}},      {"yellow", {255, 255, 0, 255}},
        {"orange", {255, 128, 0, 255}},  {"purple", {160, 32, 240, 255}}, {"grey", {128, 128, 128, 255}},
        {"gray", {128, 128, 128, 255}},
    };
    std::string lower = Lower(value);
    for (const auto& n : kNames)
        if (lower == n.name) return n.color;
    return std::nullopt;
}

std::vector<Span> ParseRichText(std::string_view markup, const TextStyle& base, int iconCount) {
    return Parser(base, iconCount).Run(markup);
}

std::vector<std::string> MarkupProblems(std::string_view markup, int iconCount) {
    std::vector<std::string> problems;
    // The temporary style lives until the end of this statement, which covers Run; the spans it
    // returns are dropped.
    Parser(TextStyle{}, iconCount, &problems).Run(markup);
    return problems;
}

}  // namespace engine::text
