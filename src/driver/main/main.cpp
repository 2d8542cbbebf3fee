// Entry point: the game in a window, the headless driver, and the maintenance commands.
#include "driver/Options.h"
#include "driver/Runner.h"
#include "driver/balance/Balance.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsCommand.h"
#include "game/config/AssetValidator.h"

#include <iostream>
#include <string>
#include <vector>

// Parses the arguments after the program name and passes control to one command, whose result
// becomes the exit code. A parse error prints the usage on stderr and returns 2, while asking for
// help prints it on stdout and returns 0.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    driver::ParsedOptions parsed = driver::ParseOptions(args);
    if (parsed.error) {
        std::cerr << "anvilarc: " << *parsed.error << "\n" << driver::UsageText();
        return 2;
    }
    const driver::Options& o = parsed.options;
    switch (o.command) {
        case driver::Verb::Help:
            std::cout << driver::UsageText();
            return 0;
        case driver::Verb::PrefsDump:
            return engine::RunPrefsDump(o.dataDir, std::cout, std::cerr);
        case driver::Verb::PrefsSet:
            return engine::RunPrefsSet(o.dataDir, o.isProtected, o.key, o.kind, o.value, std::cerr);
        case driver::Verb::ValidateAssets:
            return ValidateAssets(std::cout);
        case driver::Verb::Balance:
            return driver::RunBalance(o.verbArgs);
        // The one verb that leaves the switch; the others return from their case, so the game
        // starts below only for Run.
        case driver::Verb::Run:
            break;
    }
    return driver::RunGame(o);
}
