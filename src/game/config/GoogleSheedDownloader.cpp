/*
 * Fetches one sheet as CSV and turns it into columns of int or float values. Init builds the
 * export address, Start runs Download as a routine, and the text of a successful answer goes
 * through ParseColumns to the caller's callback; ParseCSV and ParseCSVF run the same parsing on
 * text already at hand. One routine handle is kept, so a new accepted request replaces the one in
 * progress. ExportUrl also stores the sheet's label, which the parsers put in their log lines.
 */
#include "game/config/GoogleSheedDownloader.h"

#include "engine/log/Log.h"
#include "engine/routines/RoutineScheduler.h"
#include "outside/web/HttpClient.h"

#include <charconv>
#include <memory>

namespace {

// SplitCells drops the enclosing quotes from the text, so the flag is what tells the float
// ParseNumber that a comma in the cell was data.
struct Cell {
    std::string text;
    bool quoted = false;
};

std::string Trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// One CSV line into cells: commas split, except inside double quotes, where "" is a
// quote character.
std::vector<Cell> SplitCells(const std::string& line) {
    // Starting with one cell and adding one per comma keeps positions aligned with the header:
    // "a,,b" gives three cells, the middle one empty, and an empty line gives one empty cell.
    std::vector<Cell> cells(1);
    bool inQuotes = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inQuotes) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cells.back().text += '"';
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                cells.back().text += c;
            }
        } else if (c == '"') {
            inQuotes = true;
            cells.back().quoted = true;
        } else if (c == ',') {
            cells.emplace_back();
        } else {
            cells.back().text += c;
        }
    }
    return cells;
}

// The whole trimmed text must be consumed, so "12" parses while "12x", "3.5" and a value too large
// for int fail.
bool ParseNumber(const Cell& cell, int& out) {
    const std::string t = Trimmed(cell.text);
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    return ec == std::errc() && end == t.data() + t.size();
}

// A quoted "1,5" becomes "1.5" and reads as 1.5; a quoted "1,234,5" becomes "1.234.5", where
// parsing stops at the second point, so the cell is refused.
bool ParseNumber(const Cell& cell, float& out) {
    std::string t = Trimmed(cell.text);
    // Only a quoted cell can hold a comma: a spreadsheet that writes decimal commas.
    if (cell.quoted)
        for (char& c : t)
            if (c == ',') c = '.';
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out, std::chars_format::general);
    return ec == std::errc() && end == t.data() + t.size();
}

template <class T>
std::optional<SheetColumns<T>> ParseColumns(const std::string& text, const std::regex& lineSplit,
                                            const std::string& sheet) {
    std::string body = text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text;  // a UTF-8 mark
    // Index -1 selects the text between the matches, that is, the lines themselves. The iterators
    // point into body, so it has to be a named string that outlives the split.
    std::vector<std::string> lines(std::sregex_token_iterator(body.begin(), body.end(), lineSplit, -1),
                                   std::sregex_token_iterator());
    SheetColumns<T> columns;
    if (lines.empty() || Trimmed(lines[0]).empty()) return columns;  // an empty sheet
    std::vector<std::vector<Cell>> rows;
    rows.reserve(lines.size());
    for (const std::string& line : lines) rows.push_back(SplitCells(line));

    for (const Cell& header : rows[0]) {
        const std::string name = Trimmed(header.text);
        // Names are compared after trimming, so "hp" and " hp" count as a repeat, and so do two
        // blank headers.
        for (const auto& [seen, values] : columns) {
            if (seen == name) {
                engine::Log::Error(sheet + ": the header \"" + name + "\" repeats; the sheet is not read");
                return std::nullopt;
            }
        }
        columns.push_back({name, {}});
    }
    for (size_t row = 1; row < rows.size(); ++row) {
        // Cells beyond the last header are ignored, and a short row simply adds nothing to the
        // columns it does not reach.
        for (size_t column = 0; column < columns.size() && column < rows[row].size(); ++column) {
            const Cell& cell = rows[row][column];
            // Skipping leaves no gap, so columns may differ in length and an index is not a row
            // number: under "a,b" the rows "1,2" and ",3" give a = {1}, b = {2, 3}.
            if (Trimmed(cell.text).empty()) continue;  // no value in this row
            T value{};
            if (ParseNumber(cell, value)) {
                columns[column].second.push_back(value);
            } else {
                engine::Log::Warning(sheet + ": line " + std::to_string(row + 1) + ", column \"" +
                                     columns[column].first + "\": \"" + cell.text + "\" is not a number; passed over");
            }
        }
    }
    return columns;
}

// An empty id passes here; ExportUrl refuses an empty spreadsheet id itself and lets an empty
// sheet id through.
bool IsIdText(const std::string& id, bool digitsOnly) {
    for (char c : id) {
        const bool digit = c >= '0' && c <= '9';
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
        if (!digit && (digitsOnly || !letter)) return false;
    }
    return id.size() <= 128;
}

}  // namespace

// The two-character line ends come first in the pattern because the earliest matching alternative
// wins; otherwise CR LF would count as two line ends with an empty line between them.
GoogleSheedDownloader::GoogleSheedDownloader(outside::HttpClient& web, engine::RoutineScheduler& routines,
                                             std::string service)
    : LINE_SPLIT_RE("\r\n|\n\r|\n|\r"), _web(web), _routines(routines), _service(std::move(service)) {}

// The routine's text handler captures this, so the download must not outlive the component.
void GoogleSheedDownloader::OnDestroy() { _download.Cancel(); }

std::optional<std::string> GoogleSheedDownloader::ExportUrl(const std::string& spreadSheetID,
                                                            const std::string& sheetID) {
    _sheetName = "sheet " + spreadSheetID + (sheetID.empty() ? "" : "/" + sheetID);
    if (spreadSheetID.empty() || !IsIdText(spreadSheetID, false) || !IsIdText(sheetID, true)) {
        engine::Log::Error("sheet: \"" + spreadSheetID + "\" / \"" + sheetID +
                           "\" are not a spreadsheet id and a sheet number; nothing is fetched");
        return std::nullopt;
    }
    std::string url = _service + "/spreadsheets/d/" + spreadSheetID + "/export?format=csv";
    if (!sheetID.empty()) url += "&gid=" + sheetID;
    return url;
}

void GoogleSheedDownloader::Init(std::function<void(const SheetColumns<int>&)> callback,
                                 const std::string& spreadSheetID, const std::string& sheetID) {
    // An unreadable sheet gives nullopt and no call, whereas an empty sheet still calls back, with
    // no columns.
    Start(ExportUrl(spreadSheetID, sheetID), [this, callback = std::move(callback)](const std::string& text) {
        if (auto columns = ParseCSV(text); columns && callback) callback(*columns);
    });
}

void GoogleSheedDownloader::Init(std::function<void(const SheetColumns<float>&)> callback,
                                 const std::string& spreadSheetID, const std::string& sheetID) {
    Start(ExportUrl(spreadSheetID, sheetID), [this, callback = std::move(callback)](const std::string& text) {
        if (auto columns = ParseCSVF(text); columns && callback) callback(*columns);
    });
}

void GoogleSheedDownloader::Start(std::optional<std::string> url, std::function<void(const std::string&)> onText) {
    // Refused ids return before the Cancel, so a download already running carries on.
    if (!url) return;
    _download.Cancel();
    _download = _routines.Start(Download(std::move(*url), std::move(onText)));
}

// The parameters are taken by value because they must live in the coroutine across its
// suspensions; url is copied into the request since the error line still needs it afterwards.
engine::Routine GoogleSheedDownloader::Download(std::string url, std::function<void(const std::string&)> onText) {
    outside::HttpRequest request;
    request.method = "POST";  // with an empty form body, as the export expects
    request.url = url;
    request.timeoutSeconds = TimeoutSeconds;
    std::shared_ptr<outside::PendingHttp> pending = _web.Send(std::move(request));
    // Polled a frame at a time: a capturing lambda in a co_await expression is freed
    // twice by this compiler.
    while (!pending->Done()) co_await engine::NextFrame();
    const outside::HttpResponse response = pending->Take();
    if (response.ok)
        onText(response.body);
    else
        engine::Log::Error("Error downloading: " + response.error + " (" + url + ")");
}

std::optional<SheetColumns<int>> GoogleSheedDownloader::ParseCSV(const std::string& text) const {
    return ParseColumns<int>(text, LINE_SPLIT_RE, _sheetName);
}

std::optional<SheetColumns<float>> GoogleSheedDownloader::ParseCSVF(const std::string& text) const {
    return ParseColumns<float>(text, LINE_SPLIT_RE, _sheetName);
}
