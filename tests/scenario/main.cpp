// SPDX-License-Identifier: GPL-3.0-or-later
// zelvaro-scenario FILE...: plays scenario files without a display.
#include <iostream>

#include "runner.h"

// Plays the named files in turn, prints the totals and exits with 2 when no file is named or one
// was unreadable, 1 when a step failed, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: zelvaro-scenario FILE...\n";
        return 2;
    }
    int passed = 0, failed = 0;
    bool unreadable = false;
    for (int i = 1; i < argc; ++i) {
        zel::ScenarioResult r = zel::playScenarioFile(argv[i], std::cout);
        if (r == zel::ScenarioResult::Passed) {
            ++passed;
        } else {
            // An unreadable file is counted as failed too.
            ++failed;
            if (r == zel::ScenarioResult::Unreadable) unreadable = true;
        }
    }
    std::cout << passed << " passed, " << failed << " failed" << std::endl;
    if (unreadable) return 2;
    return failed ? 1 : 0;
}
