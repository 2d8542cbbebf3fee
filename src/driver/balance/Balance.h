#pragma once
// `anvilarc balance ...`: plays the battles and careers of BalanceOptions in parallel
// child processes of this program's headless driver and writes the report into the
// output folder: battles.csv, careers.csv and report.html.
#include <string>
#include <vector>

namespace driver {

// Exit code: 0 the report is written; 1 it could not be (or battles failed to run: they
// are counted in the report and logged); 2 a bad command line.
int RunBalance(const std::vector<std::string>& args);

const char* BalanceUsage();

}  // namespace driver
