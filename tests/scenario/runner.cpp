// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner.h"

#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/model.h"
#include "app/notice.h"

namespace zel {
namespace {

// Turns a scenario into tokenized steps and plays them against a Program through a ScenarioDriver,
// stopping at the first step that does not hold. Player::play first runs tokenize and shapeError
// over the lines, then hands the steps to step, which sends actions to the driver and passes most
// expect lines on to check. An empty optional from step or check means the play goes on; a value
// ends it with that result. The form check has to come first, because step and check index tokens
// and use the control without testing for them again.
struct Token {
    std::string text;
    // Separates a text from a word with the same letters: a quoted "hidden" is compared with a
    // control's text, a bare hidden asks about its visibility.
    bool quoted = false;
};

// Splits a line into blank-separated words and quoted texts.
bool tokenize(const std::string& line, std::vector<Token>& out, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        Token t;
        if (c == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i];
                if (d == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    t.text.push_back(line[i + 1]);
                    i += 2;
                } else if (d == '"') {
                    ++i;
                    closed = true;
                    break;
                } else {
                    t.text.push_back(d);
                    ++i;
                }
            }
            if (!closed) {
                error = "unterminated text";
                return false;
            }
            // Without this test "a"b would pass as two tokens, a text and a word.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                error = "text must be followed by a blank";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                if (line[i] == '"') {
                    error = "unexpected quote";
                    return false;
                }
                t.text.push_back(line[i++]);
            }
        }
        // An empty text "" is pushed as well, as a quoted token with no characters, so a step can
        // type or expect an empty string.
        out.push_back(std::move(t));
    }
    return true;
}

std::string quote(const std::string& s) { return scenarioQuote(s); }
const char* stateName(WindowState s) { return scenarioStateName(s); }

// Plays one scenario on a Program of its own, which is started in the constructor and lives as
// long as the Player.
class Player {
public:
    Player(const std::string& label, std::ostream& out, ScenarioDriver* driver)
        : label_(label), out_(out), driver_(driver ? driver : &direct_) {
        program_ = std::make_unique<Program>();
        // Attaching before start lets a view-backed driver exist while the program starts.
        driver_->attach(*program_);
        program_->start();
    }
    // The destructor's body runs before the members are destroyed, so the driver still gets a
    // living program here.
    ~Player() { driver_->detach(*program_); }
    // A copy's driver_ could point at the direct_ inside the Player it was copied from.
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    ScenarioResult play(std::istream& in) {
        // Every line is parsed before the first step runs, so a file with an
        // unparsable line is reported as such wherever that line stands.
        struct Step {
            // Kept per step because lineNo_ stands at the last line once parsing is over.
            int no;
            std::vector<Token> toks;  // none for a comment
            std::string text;
        };
        std::vector<Step> steps;
        std::string line;
        int no = 0;
        while (std::getline(in, line)) {
            ++no;
            lineNo_ = no;
            // Left in place, the mark would become part of the first word and make its verb
            // unknown. A line shorter than three bytes simply compares unequal.
            if (no == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);  // byte-order mark
            size_t first = line.find_first_not_of(" \t\r");
            if (first == std::string::npos) continue;
            if (line[first] == '#') {
                size_t last = line.find_last_not_of(" \t\r");
                // For "  # hi " first is 2 and last is 5, so three characters from index 3 are
                // taken: " hi". A lone # gives an empty text.
                steps.push_back({no, {}, line.substr(first + 1, last - first)});
                continue;
            }
            std::vector<Token> toks;
            std::string error;
            if (!tokenize(line, toks, error)) return unreadable(error);
            error = shapeError(toks);
            if (!error.empty()) return unreadable(error);
            size_t last = line.find_last_not_of(" \t\r");
            steps.push_back({no, std::move(toks), line.substr(first, last - first + 1)});
        }
        for (const Step& s : steps) {
            lineNo_ = s.no;
            // A comment bypasses step, so it reaches the driver even with a fault pending or after
            // the program has ended.
            if (s.toks.empty()) {
                driver_->comment(s.text);
                continue;
            }
            std::optional<ScenarioResult> r = step(s.toks, s.text);
            if (r) return *r;
        }
        // The count includes blank and comment lines, so a fault left at the end is reported at
        // the file's last line.
        lineNo_ = no;
        if (program_->hasFault()) return fail("end of file", "no unacknowledged computation fault",
                                              "a computation fault");
        driver_->finished();
        return ScenarioResult::Passed;
    }

    // What is wrong with the form of a line, independent of the program's state; "" when nothing.
    static std::string shapeError(const std::vector<Token>& t) {
        // The list must hold at least one token; play ensures it by skipping blank lines.
        const std::string& verb = t[0].text;
        if (t[0].quoted) return "a line starts with a verb";
        auto windowOnly = [](const Token& k) { return !k.quoted && k.text.find('.') == std::string::npos; };
        // Both sides of the first dot must be non-empty: W.C passes, .C and W. do not. A.B.C means
        // control B.C on window A, the same split target makes.
        auto control = [](const Token& k) {
            size_t dot = k.text.find('.');
            return !k.quoted && dot != std::string::npos && dot > 0 && dot + 1 < k.text.size();
        };
        if (verb == "ok") return t.size() == 1 ? "" : "ok takes no arguments";
        if (verb == "closebox") return t.size() == 2 && windowOnly(t[1]) ? "" : "closebox takes a window";
        if (verb == "click") return t.size() == 2 && control(t[1]) ? "" : "click takes WINDOW.CONTROL";
        if (verb == "type" || verb == "choose")
            return t.size() == 3 && control(t[1]) && t[2].quoted ? "" : verb + " takes WINDOW.CONTROL and a text";
        if (verb != "expect") return "unknown verb " + verb;
        if (t.size() >= 2 && !t[1].quoted && t[1].text == "notice")
            return t.size() == 4 && !t[2].quoted && (t[2].text == "has" || t[2].text == "lacks") && t[3].quoted
                       ? ""
                       : "expect notice takes has or lacks and a text";
        if (t.size() == 2)
            return !t[1].quoted && (t[1].text == "fault" || t[1].text == "ended") ? "" : "wrong arguments for expect";
        if (t.size() != 3 || t[1].quoted) return "wrong arguments for expect";
        // Both message and notice are matched before window names, so "expect message hidden" is
        // an error of form, while "expect fault hidden" looks up a window called fault.
        if (t[1].text == "message") return t[2].quoted ? "" : "expect message takes a text";
        if (windowOnly(t[1]))
            return !t[2].quoted && (t[2].text == "visible" || t[2].text == "hidden" || t[2].text == "closed")
                       ? ""
                       : "a window is expected visible, hidden or closed";
        if (!control(t[1])) return "wrong target " + t[1].text;
        if (t[2].quoted) return "";
        for (const char* k : {"enabled", "disabled", "visible", "hidden", "set", "clear", "stale", "current"})
            if (t[2].text == k) return "";
        return "unknown check " + t[2].text;
    }

private:
    ScenarioResult unreadable(const std::string& why) {
        out_ << label_ << ":" << lineNo_ << ": cannot parse: " << why << "\n";
        return ScenarioResult::Unreadable;
    }

    ScenarioResult fail(const std::string& stepText, const std::string& expected, const std::string& found) {
        out_ << label_ << ":" << lineNo_ << ": " << stepText << ": expected " << expected << ", found " << found
             << "\n";
        return ScenarioResult::Failed;
    }

    // Resolves W or W.C.
    bool target(const std::string& t, Window*& w, Control*& c, std::string& why) {
        // For a window alone c stays null, which is how check tells the two forms apart. On
        // failure why holds the reason for the report.
        size_t dot = t.find('.');
        std::string wn = dot == std::string::npos ? t : t.substr(0, dot);
        w = program_->find(wn);
        c = nullptr;
        if (!w) {
            why = "no window " + wn;
            return false;
        }
        if (dot != std::string::npos) {
            std::string cn = t.substr(dot + 1);
            c = w->find(cn);
            if (!c) {
                why = "no control " + cn + " on " + wn;
                return false;
            }
        }
        return true;
    }

    // Whether the user could reach the control now.
    static bool reachable(Control& c, std::string& why) {
        if (!c.owner().isVisible()) {
            why = "window " + c.owner().name() + " " + stateName(c.owner().state());
            return false;
        }
        // A menu item is reachable when it and the items above it are enabled and visible; why
        // names the one that blocks. Controls of other kinds leave the loop after one turn.
        for (Control* k = &c; k;) {
            if (!k->peekEnabled()) {
                why = k->name() + " disabled";
                return false;
            }
            if (!k->peekVisible()) {
                why = k->name() + " hidden";
                return false;
            }
            k = k->kind() == ControlKind::Menu ? static_cast<MenuItem*>(k)->parent : nullptr;
        }
        return true;
    }

    std::optional<ScenarioResult> step(const std::vector<Token>& t, const std::string& stepText) {
        const std::string& verb = t[0].text;
        // The line's form was checked by shapeError before the file began to play.
        bool isExpect = verb == "expect";
        bool expectFault = isExpect && t.size() == 2 && t[1].text == "fault";
        bool expectEnded = isExpect && t.size() == 2 && t[1].text == "ended";

        // Once the program has ended, "expect ended" is the one step that holds, and it may be
        // repeated.
        if (program_->ended()) {
            if (expectEnded) return std::nullopt;
            return fail(stepText, "nothing after the program ended", "a further line");
        }
        if (expectEnded) return fail(stepText, "the program ended", "the program running");
        if (expectFault) {
            FaultRecord f;
            if (!program_->takeFault(&f)) return fail(stepText, "a computation fault", "none");
            // Kept for the "expect notice" lines that may follow.
            acknowledged_ = f;
            return std::nullopt;
        }
        // Checks are held up here as well as actions, so a fault cannot slip by between two steps.
        if (program_->hasFault())
            return fail(stepText, "the computation fault acknowledged by expect fault", "an unacknowledged fault");

        // Checks return before the reset below, so several "expect notice" lines can follow one
        // "expect fault".
        if (isExpect) return check(t, stepText);
        acknowledged_.reset();  // a notice lasts until the next action

        // Actions.
        if (verb == "ok") {
            // Handled ahead of the other actions because it needs a message box, while the others
            // are refused as long as one is up.
            if (!program_->messageUp()) return fail(stepText, "a message box", "none");
            const std::string missed = driver_->ok(*program_);
            if (!missed.empty()) return fail(stepText, "OK clicked", missed);
            return std::nullopt;
        }
        if (program_->messageUp())
            return fail(stepText, "no message box in the way", "message " + quote(program_->messageText()));

        Window* w;
        Control* c;
        std::string why;
        if (!target(t[1].text, w, c, why)) return fail(stepText, t[1].text, why);
        if (verb == "closebox") {
            if (!w->isVisible()) return fail(stepText, "window visible", stateName(w->state()));
            const std::string missed = driver_->closeBox(*program_, *w);
            if (!missed.empty()) return fail(stepText, "the close box of " + w->name() + " clicked", missed);
            return std::nullopt;
        }
        // Here c is not null: shapeError demands WINDOW.CONTROL for click, type and choose, and
        // target has found the control.
        if (!reachable(*c, why)) return fail(stepText, "a control the user can reach", why);
        if (verb == "click") {
            const std::string missed = driver_->click(*program_, *c);
            if (!missed.empty()) return fail(stepText, c->name() + " clicked", missed);
        } else if (verb == "type") {
            bool box = c->kind() == ControlKind::TextBox || c->kind() == ControlKind::Combo;
            if (!box) return fail(stepText, "a text box or combo box", c->name());
            // The cast is valid for a text box alone, so a combo box skips the read-only test.
            if (c->kind() == ControlKind::TextBox && static_cast<TextBox*>(c)->readOnly)
                return fail(stepText, "an editable box", "read-only " + c->name());
            const std::string missed = driver_->type(*program_, *c, t[2].text);
            if (!missed.empty()) return fail(stepText, quote(t[2].text) + " typed into " + c->name(), missed);
        } else {  // choose
            if (c->kind() != ControlKind::Combo) return fail(stepText, "a combo box", c->name());
            auto& list = static_cast<Combo*>(c)->list;
            bool inList = false;
            // The entry must equal the text exactly, including case; with an empty list the step
            // fails.
            for (auto& item : list) inList = inList || item == t[2].text;
            if (!inList) return fail(stepText, "an entry of the list", quote(t[2].text));
            const std::string missed = driver_->choose(*program_, *c, t[2].text);
            if (!missed.empty()) return fail(stepText, quote(t[2].text) + " chosen in " + c->name(), missed);
        }
        return std::nullopt;
    }

    // Judges the expect lines that step has not settled itself. The fault and ended forms never
    // get here, so t[2] exists.
    std::optional<ScenarioResult> check(const std::vector<Token>& t, const std::string& stepText) {
        if (t[1].text == "notice") {
            if (!acknowledged_) return fail(stepText, "the notice of a fault just acknowledged", "none");
            std::optional<std::string> shown = driver_->notice(*program_, *acknowledged_);
            if (!shown) return fail(stepText, "a notice shown", "none");
            const bool has = shown->find(t[3].text) != std::string::npos;
            // Both sides are booleans: with "lacks" the right one is false, so the step fails
            // exactly when the text was found.
            if (has != (t[2].text == "has"))
                return fail(stepText, t[2].text + " " + quote(t[3].text), "notice " + quote(*shown));
            return std::nullopt;
        }
        if (t[1].text == "message") {
            if (!program_->messageUp()) return fail(stepText, "message " + quote(t[2].text), "no message box");
            // The whole message must match, unlike a notice, which is searched for a part.
            if (program_->messageText() != t[2].text)
                return fail(stepText, "message " + quote(t[2].text), "message " + quote(program_->messageText()));
            return std::nullopt;
        }
        Window* w;
        Control* c;
        std::string why;
        if (!target(t[1].text, w, c, why)) return fail(stepText, t[1].text, why);
        const std::string& want = t[2].text;
        if (!c) {
            // The state names are the same words shapeError admits for a window, so comparing
            // strings is enough.
            std::string found = stateName(w->state());
            if (found != want) return fail(stepText, want, found);
            return std::nullopt;
        }
        // A control on a window that is not loaded fails whatever is asked of it, even "hidden" or
        // "disabled".
        if (!w->loaded()) return fail(stepText, "window " + w->name() + " loaded", "closed");
        if (t[2].quoted) {
            if (c->peekText() != want) return fail(stepText, quote(want), quote(c->peekText()));
            return std::nullopt;
        }
        // Each branch answers with a word from the same pair as want, so one comparison decides
        // and the report reads, for example, "expected enabled, found disabled".
        std::string found;
        if (want == "enabled" || want == "disabled") {
            found = c->peekEnabled() ? "enabled" : "disabled";
        } else if (want == "visible" || want == "hidden") {
            found = c->peekVisible() ? "visible" : "hidden";
        } else if (want == "stale" || want == "current") {
            // This goes through the driver rather than the model, since a view may answer from
            // what it displays.
            found = driver_->stale(*program_, *c) ? "stale" : "current";
        } else {  // set or clear
            if (c->kind() != ControlKind::Option) return fail(stepText, "an option button", c->name());
            found = static_cast<Option*>(c)->peekValue() ? "set" : "clear";
        }
        if (found != want) return fail(stepText, want, found);
        return std::nullopt;
    }

    std::string label_;
    std::ostream& out_;
    ScenarioDriver direct_;
    // Not owned when passed in; it must outlive the Player, whose destructor calls detach on it.
    ScenarioDriver* driver_;
    std::unique_ptr<Program> program_;
    // The line that fail and unreadable report; it advances while parsing and again while playing.
    int lineNo_ = 0;
    std::optional<FaultRecord> acknowledged_;  // the fault of the last expect fault, until the next action
};

}  // namespace

// The text is composed from the fault alone, so without an overriding driver a notice is always
// present.
std::optional<std::string> ScenarioDriver::notice(Program&, const FaultRecord& f) { return faultNotice(f).text; }

// Reverses the unescaping in tokenize: a"b becomes "a\"b". Line breaks are copied as they are.
std::string scenarioQuote(const std::string& s) {
    std::string r = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') r.push_back('\\');
        r.push_back(c);
    }
    return r + "\"";
}

const char* scenarioStateName(WindowState s) {
    switch (s) {
    case WindowState::NotLoaded: return "closed";
    case WindowState::Hidden: return "hidden";
    case WindowState::Visible: return "visible";
    }
    return "";
}

ScenarioResult playScenario(const std::string& label, std::istream& in, std::ostream& out, ScenarioDriver* driver) {
    // A new Player for each call means no scenario sees state left in another's Program; its
    // destructor detaches the driver on return.
    Player p(label, out, driver);
    return p.play(in);
}

ScenarioResult playScenarioFile(const std::string& path, std::ostream& out, ScenarioDriver* driver) {
    // Binary mode can leave a carriage return at a line's end, which is why the parser counts \r
    // as a blank.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        out << path << ":0: cannot read the file\n";
        return ScenarioResult::Unreadable;
    }
    return playScenario(path, in, out, driver);
}

}  // namespace zel
