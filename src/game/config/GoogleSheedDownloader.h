#pragma once
// The spreadsheet import of tuning tables: one sheet of an online spreadsheet fetched
// as CSV and turned into columns of numbers, header text -> the column's values in
// row order, columns in header order. A tool for whoever fills tuning tables from a
// spreadsheet; the running game starts no download.
//
// The CSV is read as the spreadsheet writes it: a line ends with CR LF, LF CR, LF or
// CR; a quoted cell may hold commas and doubled quotes; an empty cell holds no value
// and is passed over; a cell that is not a number is logged with its column and line
// and passed over. Floats are read with a decimal point whatever the device's
// language; in a quoted cell a decimal comma reads as a point. A repeated header text
// makes the sheet unreadable (logged), and the callback is not called.
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace engine { class RoutineScheduler; }
namespace outside { class HttpClient; }

template <class T>
using SheetColumns = std::vector<std::pair<std::string, std::vector<T>>>;

class GoogleSheedDownloader : public engine::Component {
public:
    static constexpr const char* SPREADSHEET_SERVICE = "https://docs.google.com";

    // `service`: the spreadsheet service's address (a test serves its own).
    GoogleSheedDownloader(outside::HttpClient& web, engine::RoutineScheduler& routines,
                          std::string service = SPREADSHEET_SERVICE);
    void OnDestroy() override;

    const std::regex LINE_SPLIT_RE;
    double TimeoutSeconds = 30.0;

    // Starts the download; when it succeeds and the sheet reads, the callback gets its
    // columns. An empty sheetID exports the first sheet. Ids that are not the
    // service's (letters, digits, '-' and '_'; a sheet id is digits) are logged and
    // nothing is fetched.
    void Init(std::function<void(const SheetColumns<int>&)> callback, const std::string& spreadSheetID,
              const std::string& sheetID);
    void Init(std::function<void(const SheetColumns<float>&)> callback, const std::string& spreadSheetID,
              const std::string& sheetID);

    // A download is under way (it ends with the callback, or with a logged error).
    bool IsDownloading() const { return _download.IsRunning(); }

    std::optional<SheetColumns<int>> ParseCSV(const std::string& text) const;
    std::optional<SheetColumns<float>> ParseCSVF(const std::string& text) const;

private:
    // The export address, or nullopt (logged) for ids that are not the service's.
    std::optional<std::string> ExportUrl(const std::string& spreadSheetID, const std::string& sheetID);
    void Start(std::optional<std::string> url, std::function<void(const std::string&)> onText);
    engine::Routine Download(std::string url, std::function<void(const std::string&)> onText);

    outside::HttpClient& _web;
    engine::RoutineScheduler& _routines;
    std::string _service;
    std::string _sheetName = "the sheet";  // in log lines
    engine::RoutineHandle _download;
};
