/*
 * Reads the balance command line as pairs of an option and its value. ParseBalanceOptions hands
 * each value to a reader that stores it in the options or answers with an error text, and the
 * first error ends the parse. The options may be half filled by then, so a caller has to look at
 * error first.
 */
#include "driver/balance/BalanceOptions.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace driver {
namespace {

// Succeeds only if the whole text is a number: "12x" stops before the end and fails, and so does
// an empty string. out may have changed even when the answer is false.
template <typename T>
bool Number(const std::string& s, T& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// An empty part in the middle is kept, but a closing separator adds none: "a,,b" gives three parts
// and "a," gives one.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::stringstream in(s);
    for (std::string part; std::getline(in, part, sep);) parts.push_back(part);
    return parts;
}

// A single level fills both ends, so "5" means 5 to 5. "-5" fails because the text before the dash
// is empty.
std::optional<std::string> ReadLevels(const std::string& v, BalanceOptions& o) {
    const size_t dash = v.find('-');
    const bool ok = dash == std::string::npos ? Number(v, o.firstLevel) && Number(v, o.lastLevel)
                                              : Number(v.substr(0, dash), o.firstLevel) &&
                                                    Number(v.substr(dash + 1), o.lastLevel);
    if (!ok || o.firstLevel < 0 || o.lastLevel < o.firstLevel) return "--levels takes A-B (e.g. 0-59) or one level";
    return std::nullopt;
}

std::optional<std::string> ReadSkills(const std::string& v, BalanceOptions& o) {
    o.skills.clear();
    for (const std::string& s : Split(v, ',')) {
        double d = -1;
        // The isfinite test is needed for "nan", which from_chars accepts and which is neither
        // below 0 nor above 1.
        if (!Number(s, d) || !std::isfinite(d) || d < 0 || d > 1) return "--skills takes numbers from 0 to 1, e.g. 0.3,0.6,1";
        o.skills.push_back(static_cast<float>(d));
    }
    // An empty value yields no parts, so the loop alone would let it through.
    if (o.skills.empty()) return "--skills takes numbers from 0 to 1, e.g. 0.3,0.6,1";
    return std::nullopt;
}

std::optional<std::string> ReadParts(const std::string& v, BalanceOptions& o) {
    static const std::set<std::string> known{"campaign", "career", "infinity", "pvp", "two-players"};
    // The list is replaced, not extended, so a repeated --only counts from its last use.
    o.parts.clear();
    for (const std::string& p : Split(v, ',')) {
        if (!known.count(p)) return "--only takes campaign, career, infinity, pvp or two-players, got '" + p + "'";
        o.parts.insert(p);
    }
    return std::nullopt;
}

}  // namespace

ParsedBalanceOptions ParseBalanceOptions(const std::vector<std::string>& args) {
    ParsedBalanceOptions r;
    BalanceOptions& o = r.options;
    for (size_t i = 0; i < args.size() && !r.error; ++i) {
        const std::string& a = args[i];
        // Checked before the option's name, so a last argument of --foo is reported as lacking a
        // value, not as unknown.
        if (i + 1 >= args.size()) {
            r.error = a.rfind("--", 0) == 0 ? a + " needs a value" : "unexpected argument " + a;
            break;
        }
        const std::string& v = args[++i];
        // Sets the error itself, unlike the Read functions, whose answer is assigned to it.
        auto whole = [&](int& out, int least, const char* what) {
            if (!Number(v, out) || out < least) r.error = a + " takes " + what;
        };
        if (a == "--levels") r.error = ReadLevels(v, o);
        else if (a == "--skills") r.error = ReadSkills(v, o);
        else if (a == "--runs") whole(o.runs, 1, "a whole number of 1 or more");
        else if (a == "--jobs") whole(o.jobs, 0, "a whole number (0: one per core)");
        else if (a == "--career-tries") whole(o.careerTries, 1, "a whole number of 1 or more");
        else if (a == "--careers") whole(o.careers, 1, "a whole number of 1 or more");
        else if (a == "--out") o.out = v;
        else if (a == "--only") r.error = ReadParts(v, o);
        else if (a == "--seed") {
            if (!Number(v, o.seed)) r.error = "--seed takes a whole number from 0 to 4294967295";
        } else {
            r.error = "balance: unknown option " + a;
        }
    }
    return r;
}

}  // namespace driver
