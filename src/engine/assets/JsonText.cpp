#include "engine/assets/JsonText.h"

#include "engine/log/Log.h"

#include <string>

namespace engine {
namespace {

// Only the first error matters: nlohmann stops there.
class ErrorFinder : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t end, const std::string& token, const nlohmann::detail::exception& e) override {
        Id = e.id;
        End = end;
        Token = token;
        What = e.what();
        return false;
    }

    int Id = 0;
    std::size_t End = 0;  // bytes read when the error showed: just past the token
    std::string Token;
    std::string What;
};

constexpr int kNumberOverflow = 406;

// Where the character at `index` stands, counted from 1 as nlohmann counts its bytes.
std::string Place(std::string_view text, std::size_t index) {
    if (index >= text.size()) index = text.empty() ? 0 : text.size() - 1;
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < index; ++i) {
        if (text[i] == '\n') ++line, column = 1;
        else ++column;
    }
    return "byte " + std::to_string(index + 1) + " (line " + std::to_string(line) + ", column " +
           std::to_string(column) + ")";
}

// nlohmann's own text after its "[json.exception...] parse error at line L, column C: ".
std::string Reason(const std::string& what) {
    std::size_t column = what.find("column");
    std::size_t colon = column == std::string::npos ? std::string::npos : what.find(": ", column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string_view file) {
    std::string patched;  // a copy only once a number needs replacing
    std::string_view current = text;
    // Each pass replaces one number that overflowed, so the passes end.
    for (;;) {
        nlohmann::json json = nlohmann::json::parse(current, nullptr, /*allow_exceptions=*/false);
        if (!json.is_discarded()) return json;
        ErrorFinder error;
        nlohmann::json::sax_parse(current, &error);
        const std::size_t start = error.End >= error.Token.size() ? error.End - error.Token.size() : 0;
        if (error.Id != kNumberOverflow || error.Token.empty()) {
            // The error shows at the last character read.
            Log::Error("asset " + std::string(file) + ": malformed JSON at " + Place(current, error.End - 1) + ": " +
                       Reason(error.What));
            return std::nullopt;
        }
        Log::Error("asset " + std::string(file) + ": the number " + error.Token + " at " + Place(current, start) +
                   " is too large to read; the field that holds it keeps its default");
        if (patched.empty()) patched = std::string(text);
        const char* largest = error.Token.front() == '-' ? "-1.7976931348623157e308" : "1.7976931348623157e308";
        patched.replace(start, error.Token.size(), largest);
        current = patched;
    }
}

}  // namespace engine
