// SPDX-License-Identifier: GPL-3.0-or-later
// Plays scenario files against the window model.
#pragma once
#include <iosfwd>
#include <optional>
#include <string>

#include "app/model.h"

namespace zel {

enum class ScenarioResult { Passed = 0, Failed = 1, Unreadable = 2 };

// How a scenario's actions reach the program: by default straight to the
// model; a driver may deliver them through a view instead.
class ScenarioDriver {
public:
    virtual ~ScenarioDriver() = default;
    virtual void attach(Program&) {}  // before the program starts
    virtual void detach(Program&) {}  // before the program is destroyed
    // Each action returns "" when it reached the program, else what the user
    // finds instead: the step fails with it.
    virtual std::string click(Program& p, Control& c) {
        p.click(c);
        return {};
    }
    virtual std::string type(Program& p, Control& c, const std::string& text) {
        p.type(c, text);
        return {};
    }
    virtual std::string choose(Program& p, Control& c, const std::string& text) {
        p.choose(c, text);
        return {};
    }
    virtual std::string closeBox(Program& p, Window& w) {
        p.closeBox(w);
        return {};
    }
    virtual std::string ok(Program& p) {
        p.ok();
        return {};
    }
    // The notice the user is shown of fault f, the last one; nullopt when none is shown.
    virtual std::optional<std::string> notice(Program& p, const FaultRecord& f);
    // Whether the box is shown as a result left over from an earlier run.
    virtual bool stale(Program&, Control& c) { return c.peekStale(); }
    // A comment line's text after the '#', in its place among the steps.
    virtual void comment(const std::string&) {}
    virtual void finished() {}  // the file's end was reached
};

// Plays one scenario; failure lines go to out as "FILE:LINE: ...".
ScenarioResult playScenario(const std::string& label, std::istream& in, std::ostream& out,
                            ScenarioDriver* driver = nullptr);
ScenarioResult playScenarioFile(const std::string& path, std::ostream& out, ScenarioDriver* driver = nullptr);

// A text as a scenario writes it, in double quotes with \" and \\ escaped.
std::string scenarioQuote(const std::string& s);
// "closed", "hidden" or "visible", as scenario checks name window states.
const char* scenarioStateName(WindowState s);

}  // namespace zel
