// Plays scenario files against the window model.
#pragma once
#include <iosfwd>
#include <string>

#include "app/model.h"

namespace zel {

enum class ScenarioResult { Passed = 0, Failed = 1, Unreadable = 2 };

// Plays one scenario; failure lines go to out as "FILE:LINE: ...".
ScenarioResult playScenario(const std::string& label, std::istream& in, std::ostream& out);
ScenarioResult playScenarioFile(const std::string& path, std::ostream& out);

// A text as a scenario writes it, in double quotes with \" and \\ escaped.
std::string scenarioQuote(const std::string& s);
// "closed", "hidden" or "visible", as scenario checks name window states.
const char* scenarioStateName(WindowState s);

}  // namespace zel
