// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded random walk through the window model with the user's own actions,
// checking the model's invariants after every action.
//
//   zelvaro-soak [--seed N] [--actions N] [--out DIR] [--quiet] [--unclicked] [--end-permille N]
//
// A finding is written as a scenario file that replays the life that led to it.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/model.h"
#include "tests/scenario/runner.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with a macro, Clang through __has_feature. That test is nested
// because a preprocessor without __has_feature could not parse the call in a combined condition.
#define ZEL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEL_ASAN 1
#endif
#endif
#ifdef ZEL_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace zel::robust {
namespace {

// The state moves on by a fixed odd step and the output is a scrambled copy of it, so seed 0 works
// too and equal seeds give equal draws. The standard distributions give different results in
// different library implementations.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed) {}
    uint64_t next() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    size_t below(size_t n) { return n ? static_cast<size_t>(next() % n) : 0; }
    // chance(15) holds for the draws 0 to 14 out of 100.
    bool chance(int percent) { return below(100) < static_cast<size_t>(percent); }
    // The list must not be empty: below(0) gives 0, and v[0] would then read past the end.
    template <class T>
    const T& pick(const std::vector<T>& v) { return v[below(v.size())]; }

private:
    uint64_t s_;
};

// ---- Texts a user might type ----

std::string randomNumber(Rng& r) {
    char b[64];
    // mant runs from 0 to 1999.999 in steps of 0.001 and e from -6 to 6. A draw of 12500 gives
    // 12.5; with e = 2 that becomes 1250 with 0 to 7 decimals in case 1, and 12.5E20 in case 2.
    double mant = static_cast<double>(r.below(2000000)) / 1000.0;
    int e = static_cast<int>(r.below(13)) - 6;
    switch (r.below(4)) {
    case 0: std::snprintf(b, sizeof b, "%g", mant); break;
    case 1: std::snprintf(b, sizeof b, "%.*f", static_cast<int>(r.below(8)), mant * std::pow(10.0, e)); break;
    case 2: std::snprintf(b, sizeof b, "%gE%d", mant, e * 10); break;
    default: std::snprintf(b, sizeof b, "%d", static_cast<int>(r.below(1000))); break;
    }
    std::string s = b;
    if (r.chance(15)) s = "-" + s;
    return s;
}

// Ten equal parts: three plain numbers, three picks from the fixed list, and one each of long
// text, raw bytes, an edit of current, and a number with a fixed text stuck on. current matters to
// the edit alone.
std::string randomText(Rng& r, const std::string& current) {
    static const std::vector<std::string> fixed = {
        "", " ", "  ", "\t", "   ", "-", "+", ".", "-.", "+-3", "--5", "- 3", "1 2", "1,5", "12abc", "abc",
        "1e5", "2.5E-3", "3D2", "2.5d3", "1e", "1e+", "E5", "1.2.3", "5.", ".5", "0", "0.0", "-0", "00012",
        "1e308", "1.7976931348623157e308", "1.8e308", "1e309", "-1e309", "9e99999", "1D999", "-1e400",
        "1e-320", "4.9e-324", "1e-400", "1e-308", "&H10", "&O7", "１２", "电源模块", "PFC模块", "环路模块",
        "中文", "三点三", "12中文", "\xff", "\xc3(", "\xe4\xb8", "1\xff", "\xed\xa0\x80", "\xf4\x90\x80\x80",
        "\"", "\\", "\"1\"", "1\t2", "0.333333333333333", "100", "0.5", "65", "220", "12", "3.3", "0.01",
        "1000000", "NaN", "inf", "-inf", "0x10", "1/3", "2^3",
    };
    switch (r.below(10)) {
    case 0:
    case 1:
    case 2: return randomNumber(r);
    case 3:
    case 4:
    case 5: return r.pick(fixed);
    case 6: {  // long
        static const char alphabet[] = "0123456789.eEdD+- \t";
        size_t n = 1 + r.below(r.chance(10) ? 5000 : 300);
        std::string s;
        // The - 1 keeps the literal's closing NUL, which sizeof counts, out of the draw.
        for (size_t i = 0; i < n; ++i) s.push_back(alphabet[r.below(sizeof alphabet - 1)]);
        return s;
    }
    case 7: {  // any bytes a box can hold: no line breaks, no control characters but tab
        size_t n = r.below(24);
        std::string s;
        while (s.size() < n) {
            unsigned char c = static_cast<unsigned char>(r.below(256));
            // A refused byte is drawn again, so the text still reaches n bytes. Bytes from 0x80 up
            // pass, so broken UTF-8 is common here.
            if (c == '\t' || c >= 0x20) s.push_back(static_cast<char>(c));
        }
        return s;
    }
    case 8: {  // edit the current text
        // Starting afresh above 4000 bytes keeps repeated edits from making a text grow without
        // end.
        std::string s = current.size() > 4000 ? std::string() : current;
        static const char ins[] = "0123456789.eE-+ x中";
        size_t at = r.below(s.size() + 1);
        if (!s.empty() && r.chance(40)) {
            s.erase(r.below(s.size()), 1);
        } else {
            // Edits work on bytes, not characters: the insert may be a single byte of 中, and the
            // erase above may cut one out of a longer character, so invalid UTF-8 can arise in
            // mid-text.
            s.insert(at, 1, ins[r.below(sizeof ins - 1)]);
        }
        return s;
    }
    default: return randomNumber(r) + r.pick(fixed);
    }
}

// ---- Scenario lines ----

std::string quote(const std::string& s) { return scenarioQuote(s); }
const char* stateName(WindowState s) { return scenarioStateName(s); }

// How a scenario names each control; empty where it cannot (a name shadowed by another).
// The windows and their controls are the same in every Program, so this is worked out once.
class Targets {
public:
    explicit Targets(const Program& p) {
        for (auto& w : p.windows()) {
            std::vector<std::string> names;
            // A dot joins window and control and a blank parts the words of a scenario line, so a
            // window name holding either cannot be used in a target.
            bool windowOk = w->name().find('.') == std::string::npos && w->name().find(' ') == std::string::npos;
            for (Control* c : w->controls()) {
                std::string t;
                // The lookup must lead back to this very control. Where two share a name, an
                // action meant for the shadowed one would land on the other.
                if (windowOk && c->name().find(' ') == std::string::npos && w->find(c->name()) == c) {
                    t = w->name() + "." + c->name();
                } else if (windowOk && c->kind() == ControlKind::Menu &&
                           c->designText.find(' ') == std::string::npos && w->find(c->designText) == c) {
                    t = w->name() + "." + c->designText;
                } else {
                    unnamed.push_back(w->name() + "." + c->name());
                }
                bool clickable = c->kind() != ControlKind::TextBox && c->kind() != ControlKind::Combo &&
                                 c->kind() != ControlKind::Line;
                if (clickable && !t.empty()) clickables.push_back(t);
                // An unnamed control still gets an entry, an empty one, so that the positions here
                // match those in controls().
                names.push_back(t);
            }
            byWindow_.push_back(std::move(names));
        }
        windows = byWindow_.size();
    }
    // Index of the window in Program::windows() and of the control in its controls().
    const std::string& of(size_t wi, size_t ci) const { return byWindow_[wi][ci]; }
    std::vector<std::string> unnamed;
    std::vector<std::string> clickables;
    size_t windows = 0;

private:
    std::vector<std::vector<std::string>> byWindow_;
};

// ---- Watching the model through its view notifications ----

class Watch : public View {
public:
    // visible follows the notifications alone. checkAfter sets it against Window::isVisible(), so
    // a show or hide without its notification, or the reverse, comes to light.
    void shown(Window& w) override { visible[&w] = true; }
    void hidden(Window& w) override { visible[&w] = false; }
    void closed(Window& w) override {
        visible[&w] = false;
        // Kept for the current action to cover a window closed and loaded again within it: its
        // texts and options start anew and must not be compared with the earlier ones.
        closedNow.insert(&w);
    }
    void changed(Control& c) override { changedNow.insert(&c); }
    void ended() override { endedSeen = true; }

    // Call before each action. visible and endedSeen stay, as they describe the whole life and not
    // one step.
    void newAction() {
        closedNow.clear();
        changedNow.clear();
    }

    std::map<Window*, bool> visible;
    std::set<Window*> closedNow;
    std::set<Control*> changedNow;
    bool endedSeen = false;
};

// ---- The record of the running life, for reports and crash dumps ----

struct Record {
    // The walk holds this while it changes lines or life, because dumpLife may read them from the
    // watchdog thread.
    std::mutex lock;
    uint64_t seed = 0;
    uint64_t life = 0;
    std::vector<std::string> lines;
    std::string outDir = ".";
};
Record g_record;
// Goes up once per finished action; the watchdog in main takes a standstill for a hang.
std::atomic<uint64_t> g_progress{0};

// Builds a playable text: two comment lines, the first count lines of the life, then tail, whose
// expect lines speak of the state the life has led to.
std::string scenarioText(const std::vector<std::string>& lines, size_t count, const std::string& head,
                         const std::vector<std::string>& tail) {
    std::string s = "# " + head + "\n";
    s += "# soak seed " + std::to_string(g_record.seed) + ", life " + std::to_string(g_record.life) + "\n";
    for (size_t i = 0; i < count && i < lines.size(); ++i) s += lines[i] + "\n";
    for (auto& t : tail) s += t + "\n";
    return s;
}

// Tag, seed and life make the name, for example soak-finding-seed1-life3.scn. A life stops at its
// first finding, so findings of one run do not overwrite each other, but a second run with the
// same seed and directory reuses the names.
std::string writeScenario(const std::string& tag, const std::string& text) {
    std::string path = g_record.outDir + "/soak-" + tag + "-seed" + std::to_string(g_record.seed) + "-life" +
                       std::to_string(g_record.life) + ".scn";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    return path;
}

// Called when the process dies (sanitizer report, abort, signal, hang).
void dumpLife(const char* why) {
    static std::atomic<bool> once{false};
    // Death can arrive twice: the terminate handler dumps and then aborts, and the SIGABRT handler
    // calls here again. The first reason is the one kept.
    if (once.exchange(true)) return;
    // The dying thread may hold the lock itself, so waiting for it could block for ever. The dump
    // goes ahead whether or not the lock is obtained.
    std::unique_lock<std::mutex> l(g_record.lock, std::try_to_lock);
    std::string text = scenarioText(g_record.lines, g_record.lines.size(),
                                    std::string("the program dies in the last action: ") + why, {});
    std::string path = writeScenario("crash", text);
    std::fprintf(stderr, "\nsoak: seed %llu, life %llu died (%s) after %zu actions of the life; scenario: %s\n",
                 static_cast<unsigned long long>(g_record.seed), static_cast<unsigned long long>(g_record.life), why,
                 g_record.lines.size(), path.c_str());
    if (g_record.lines.size() <= 200) std::fputs(text.c_str(), stderr);
}

void onSignal(int sig) {
    // With the default action back in place, the raise below ends the process by the original
    // signal, so whoever started it sees the true cause.
    std::signal(sig, SIG_DFL);
    dumpLife(sig == SIGABRT ? "abort" : sig == SIGSEGV ? "segmentation fault" : "signal");
    std::raise(sig);
}

#ifdef ZEL_ASAN
void onSanitizerDeath() { dumpLife("sanitizer report"); }
#endif

// ---- One program run, from start to its end ----

struct Action {
    // Ok is the default because a message leaves no other choice: chooseAny then returns an
    // untouched Action, with neither window nor control.
    enum Kind { Click, Type, Choose, CloseBox, Ok } kind = Ok;
    Window* window = nullptr;
    Control* control = nullptr;
    std::string text;
};

struct Stats {
    uint64_t actions = 0, lives = 0, faults = 0, findings = 0, replays = 0, longest = 0;
    std::set<std::string> windowsShown;
    std::set<std::string> controlsUsed;
};

// Drives one Program until it ends, the budget is spent or a finding turns up. For each step, run
// draws an action, records its line, snapshots the texts, performs the action and has checkAfter
// compare model, notifications and snapshot. As the record is already in scenario form, finding
// and crossCheck can hand it straight to the scenario runner.
class Life {
public:
    Life(Rng& rng, std::unique_ptr<Targets>& targets, Stats& stats, uint64_t budget, size_t endPermille)
        : rng_(rng), stats_(stats), budget_(budget), endPermille_(endPermille) {
        program_.setView(&watch_);
        // Built from the first life's Program and then shared through main's pointer. It holds
        // names and no pointers into that Program, so it may outlive it.
        if (!targets) targets = std::make_unique<Targets>(program_);
        targets_ = targets.get();
        // Window addresses belong to one Program, so the way from a window to its position in
        // targets is worked out anew for each life.
        for (size_t i = 0; i < program_.windows().size(); ++i) index_[program_.windows()[i].get()] = i;
        // About one life in fifty is cross-checked, after one of its first 300 actions; 0 means
        // not at all. A life that ends before that action goes without.
        replayAt_ = rng_.chance(2) ? 1 + rng_.below(300) : 0;
    }

    // Runs until the program ends or the budget is spent; false on a finding.
    bool run() {
        program_.start();
        if (!checkAfter(nullptr)) return false;
        while (!program_.ended() && done_ < budget_) {
            Action a = choose();
            // The line is recorded before the action runs, so that a crash dump ends with the
            // action that brought the death about.
            std::string line = lineOf(a);
            {
                std::lock_guard<std::mutex> l(g_record.lock);
                g_record.lines.push_back(line);
            }
            // Both steps belong right before the action: the snapshot holds the old texts, and the
            // cleared sets then collect just what this action reports.
            snapshotBefore();
            watch_.newAction();
            try {
                perform(a);
            } catch (const std::exception& e) {
                return finding(std::string("an exception escaped the action: ") + e.what(), {});
            } catch (...) {
                return finding("an exception escaped the action", {});
            }
            ++done_;
            ++stats_.actions;
            g_progress.fetch_add(1, std::memory_order_relaxed);
            if (!checkAfter(&a)) return false;
            // Taken after checkAfter, because finding() still asks hasFault. The extra line makes
            // a replay expect the fault at the same place.
            if (program_.takeFault()) {
                ++stats_.faults;
                if (!program_.ended()) push("expect fault");
            }
            if (program_.ended()) push("expect ended");
            if (replayAt_ && done_ == replayAt_ && !program_.ended() && !crossCheck()) return false;
        }
        stats_.longest = std::max(stats_.longest, done_);
        return true;
    }

private:
    void push(std::string line) {
        std::lock_guard<std::mutex> l(g_record.lock);
        g_record.lines.push_back(std::move(line));
    }

    const std::string& target(Control* c) const {
        Window& w = c->owner();
        // c must be among its owner's controls; a failed search would index past the end of the
        // names.
        size_t ci = static_cast<size_t>(std::find(w.controls().begin(), w.controls().end(), c) -
                                        w.controls().begin());
        return targets_->of(index_.at(&w), ci);
    }

    std::string lineOf(const Action& a) const {
        switch (a.kind) {
        case Action::Click: return "click " + target(a.control);
        case Action::Type: return "type " + target(a.control) + " " + quote(a.text);
        case Action::Choose: return "choose " + target(a.control) + " " + quote(a.text);
        case Action::CloseBox: return "closebox " + a.window->name();
        case Action::Ok: return "ok";
        }
        return "";
    }

    // As the scenario runner decides what the user can reach.
    static bool reachable(Control& c) {
        for (Control* k = &c; k;) {
            if (!k->peekEnabled() || !k->peekVisible()) return false;
            // A menu item is out of reach when a parent above it is disabled or hidden, so the
            // loop climbs to the top. Other controls are judged by themselves.
            k = k->kind() == ControlKind::Menu ? static_cast<MenuItem*>(k)->parent : nullptr;
        }
        return true;
    }

    // Actions that end the program are taken rarely, so lives reach deep into the modules.
    Action choose() {
        Action a = chooseAny();
        // With an endPermille of 50, an ending action stands if the draw falls in 0 to 49 and is
        // replaced otherwise. After eight replacements the last one stands whatever it is, so a
        // state that offers little else cannot stall the walk.
        for (int tries = 0; tries < 8 && ending(a) && rng_.below(1000) >= endPermille_; ++tries) a = chooseAny();
        return a;
    }

    // Wider than endsProgram: the close box of the sole visible window counts as a likely end,
    // though checkAfter does not insist on one there.
    bool ending(const Action& a) const {
        if (endsProgram(&a)) return true;
        if (a.kind != Action::CloseBox) return false;
        size_t shown = 0;
        for (auto& w : program_.windows()) shown += w->isVisible() ? 1 : 0;
        return shown == 1;
    }

    Action chooseAny() {
        Action a;
        if (program_.messageUp()) return a;
        std::vector<Window*> shown;
        for (auto& w : program_.windows())
            if (w->isVisible()) shown.push_back(w.get());
        // shown has at least one entry here, because checkAfter stops the life when a running
        // program has neither a visible window nor a message.
        Window* w = rng_.pick(shown);
        a.window = w;
        std::vector<Control*> buttons, others, boxes, combos;
        size_t wi = index_.at(w);
        for (size_t ci = 0; ci < w->controls().size(); ++ci) {
            Control* c = w->controls()[ci];
            // Leaves out what a scenario could not repeat and what the user could not reach.
            if (targets_->of(wi, ci).empty() || !reachable(*c)) continue;
            switch (c->kind()) {
            case ControlKind::Button:
            case ControlKind::Menu:
            case ControlKind::Option: buttons.push_back(c); break;
            case ControlKind::Label:
            case ControlKind::Picture: others.push_back(c); break;
            case ControlKind::TextBox:
                if (!static_cast<TextBox*>(c)->readOnly) boxes.push_back(c);
                break;
            case ControlKind::Combo:
                boxes.push_back(c);
                if (!static_cast<Combo*>(c)->list.empty()) combos.push_back(c);
                break;
            case ControlKind::Line: break;
            }
        }
        // Where the window has candidates, the shares are 30 typing, 8 choosing, 5 closing, 7
        // labels and pictures, and 50 buttons. A branch without candidates falls through: a roll
        // of 10 in a window with neither box nor combo ends at the close box.
        size_t roll = rng_.below(100);
        if (roll < 30 && !boxes.empty()) {
            a.kind = Action::Type;
            a.control = rng_.pick(boxes);
            a.text = randomText(rng_, a.control->peekText());
        } else if (roll < 38 && !combos.empty()) {
            a.kind = Action::Choose;
            a.control = rng_.pick(combos);
            a.text = rng_.pick(static_cast<Combo*>(a.control)->list);
        } else if (roll < 43 || (buttons.empty() && others.empty())) {
            a.kind = Action::CloseBox;
        } else if (roll < 50 && !others.empty()) {
            a.kind = Action::Click;
            a.control = rng_.pick(others);
        } else {
            a.kind = Action::Click;
            // At least one of the two lists has an entry, as the close box took the case where
            // both are empty.
            a.control = buttons.empty() ? rng_.pick(others) : rng_.pick(buttons);
        }
        return a;
    }

    void perform(const Action& a) {
        switch (a.kind) {
        case Action::Click:
            stats_.controlsUsed.insert(target(a.control));
            program_.click(*a.control);
            break;
        case Action::Type: program_.type(*a.control, a.text); break;
        case Action::Choose: program_.choose(*a.control, a.text); break;
        case Action::CloseBox: program_.closeBox(*a.window); break;
        case Action::Ok: program_.ok(); break;
        }
    }

    void snapshotBefore() {
        before_.clear();
        for (auto& w : program_.windows()) {
            // Loading sets a window's texts, so a change from before the load would prove nothing.
            if (!w->loaded()) continue;
            for (Control* c : w->controls())
                if (c->kind() == ControlKind::TextBox || c->kind() == ControlKind::Combo)
                    before_.emplace_back(c, c->peekText());
        }
    }

    static size_t optionsSet(const Window& w) {
        size_t n = 0;
        for (Control* c : w.controls())
            if (c->kind() == ControlKind::Option && static_cast<Option*>(c)->peekValue()) ++n;
        return n;
    }

    // Names the clicks that must end the program; the null action after start is not one.
    // checkAfter uses this both ways: these clicks must end it, and another action may do so just
    // when no window is left visible.
    static bool endsProgram(const Action* a) {
        if (!a || a->kind != Action::Click) return false;
        const std::string& w = a->control->owner().name();
        if (w == "ks" && a->control->kind() == ControlKind::Menu && a->control->designText == "退出") return true;
        return w == "xsjg" && a->control->designText == "关闭";
    }

    // a is null for the check after start. The first breach found is reported and stops the life.
    bool checkAfter(const Action* a) {
        bool anyVisible = false;
        for (auto& wp : program_.windows()) {
            Window* w = wp.get();
            WindowState s = w->state();
            if (s != WindowState::NotLoaded && s != WindowState::Hidden && s != WindowState::Visible)
                return finding("window " + w->name() + " is in no state", {});
            // A window without a notification so far gets a fresh false entry here, which is right
            // for one that has not been shown.
            if (watch_.visible[w] != w->isVisible())
                return finding("window " + w->name() + " is " + stateName(s) + " but the view was told " +
                                   (watch_.visible[w] ? "shown" : "not shown"),
                               {"expect " + w->name() + " " + stateName(s)});
            anyVisible = anyVisible || w->isVisible();
            if (w->isVisible()) stats_.windowsShown.insert(w->name());

            // Option groups: a window whose load sets one option keeps exactly one set.
            auto& arm = armed_[w];
            // A window closed and loaded again within one action is loaded now but counts as new,
            // so its options are judged afresh.
            if (!w->loaded() || watch_.closedNow.count(w)) arm = Arm::Unseen;
            if (w->loaded()) {
                size_t n = optionsSet(*w);
                if (arm == Arm::Unseen) {
                    // One option set at first sight makes that the rule until the window is closed
                    // or unloaded; none or several leave it unchecked. Under the rule, an action
                    // that leaves 2 set is a finding, and so is one that leaves 0.
                    arm = n == 1 ? Arm::One : Arm::Free;
                } else if (arm == Arm::One && n != 1) {
                    std::vector<std::string> tail;
                    for (Control* c : w->controls())
                        if (c->kind() == ControlKind::Option)
                            tail.push_back("expect " + target(c) + (n == 0 ? " set" : " clear"));
                    return finding("window " + w->name() + " has " + std::to_string(n) +
                                       " options set; its load set one",
                                   n == 0 ? std::vector<std::string>{} : tail);
                }
            }
        }

        // Box texts change by typing, by a handler's write, or by the window loading anew.
        for (auto& [c, old] : before_) {
            Window& w = c->owner();
            if (!w.loaded() || watch_.closedNow.count(&w) || watch_.changedNow.count(c)) continue;
            if (a && a->control == c && (a->kind == Action::Type || a->kind == Action::Choose)) continue;
            if (c->peekText() != old)
                return finding("text of " + target(c) + " changed without a write", {"expect " + target(c) + " " + quote(old)});
        }
        // A notified change is no excuse here: a handler that leaves other text in the box than
        // was typed or chosen also makes a finding.
        if (a && (a->kind == Action::Type || a->kind == Action::Choose) && a->control->owner().loaded() &&
            a->control->peekText() != a->text)
            return finding("typed text not kept in " + target(a->control),
                           {"expect " + target(a->control) + " " + quote(a->text)});

        // The program ends only by 文件>退出, xsjg's 关闭, or no window left visible.
        bool ended = program_.ended();
        if (ended != watch_.endedSeen) return finding("the view was not told of the end", {});
        if (ended && !endsProgram(a) && anyVisible)
            return finding("the program ended with windows visible", {"expect ks visible"});
        if (!ended && endsProgram(a)) return finding("the action did not end the program", {"expect ended"});
        // A message may stand alone, for it still leaves the user the OK action.
        if (!ended && !anyVisible && !program_.messageUp())
            return finding("no window visible and the program goes on", {"expect ended"});
        return true;
    }

    // Replays the life so far with the scenario runner and checks that it sees what the walk sees.
    bool crossCheck() {
        // The present state becomes expect lines behind the recorded life. This tests the record
        // and the runner as well as the model, since the scenario of a finding is of use only if
        // lives play back the same.
        ++stats_.replays;
        std::vector<std::string> tail;
        if (program_.messageUp()) {
            tail.push_back("expect message " + quote(program_.messageText()));
        } else {
            for (auto& w : program_.windows()) {
                tail.push_back("expect " + w->name() + " " + stateName(w->state()));
                if (!w->loaded()) continue;
                size_t wi = index_.at(w.get());
                for (size_t ci = 0; ci < w->controls().size(); ++ci) {
                    Control* c = w->controls()[ci];
                    const std::string& t = targets_->of(wi, ci);
                    if (t.empty() || c->kind() == ControlKind::Line) continue;
                    // A scenario has one statement per line, so a text with a line break is not
                    // written as an expectation; the control's enabled and visible states still
                    // are.
                    if (c->peekText().find('\n') == std::string::npos && c->kind() != ControlKind::Picture)
                        tail.push_back("expect " + t + " " + quote(c->peekText()));
                    tail.push_back("expect " + t + (c->peekEnabled() ? " enabled" : " disabled"));
                    tail.push_back("expect " + t + (c->peekVisible() ? " visible" : " hidden"));
                    if (c->kind() == ControlKind::Option)
                        tail.push_back("expect " + t + (static_cast<Option*>(c)->peekValue() ? " set" : " clear"));
                }
            }
        }
        std::vector<std::string> lines;
        {
            std::lock_guard<std::mutex> l(g_record.lock);
            // Working on a copy leaves the lock free while the replay runs, so the watchdog can
            // still take it.
            lines = g_record.lines;
        }
        std::string text = scenarioText(lines, lines.size(), "replay of a soak life", tail);
        std::istringstream in(text);
        std::ostringstream out;
        if (playScenario("replay", in, out) == ScenarioResult::Passed) return true;
        std::string path = writeScenario("replay", text);
        std::fprintf(stderr, "soak: the scenario runner disagrees with the walk:\n%s  scenario: %s\n",
                     out.str().c_str(), path.c_str());
        ++stats_.findings;
        return false;
    }

    // Writes the scenario, plays it at once and prints whether the runner fails on it too. The
    // result is false, for the caller to pass on.
    bool finding(const std::string& what, const std::vector<std::string>& tail) {
        ++stats_.findings;
        std::vector<std::string> lines;
        {
            std::lock_guard<std::mutex> l(g_record.lock);
            lines = g_record.lines;
        }
        // run takes a fault only after checkAfter, so one raised by the failing action has no line
        // in the record yet.
        if (program_.hasFault() && !program_.ended()) lines.push_back("expect fault");
        std::string text = scenarioText(lines, lines.size(), what, tail);
        std::string path = writeScenario("finding", text);
        std::istringstream in(text);
        std::ostringstream out;
        ScenarioResult r = playScenario(path, in, out);
        std::fprintf(stderr, "soak finding: %s\n  seed %llu, life %llu, action %llu of the life\n  scenario: %s\n",
                     what.c_str(), static_cast<unsigned long long>(g_record.seed),
                     static_cast<unsigned long long>(g_record.life), static_cast<unsigned long long>(done_),
                     path.c_str());
        std::fprintf(stderr, "  the scenario runner %s\n%s", r == ScenarioResult::Passed ? "passes it" : "fails it:",
                     out.str().c_str());
        if (lines.size() <= 60) std::fputs(text.c_str(), stderr);
        return false;
    }

    // Unseen must come first: armed_[w] creates a missing entry as zero, which is this value.
    enum class Arm { Unseen, One, Free };

    Rng& rng_;
    Stats& stats_;
    uint64_t budget_;
    size_t endPermille_;
    uint64_t done_ = 0;
    uint64_t replayAt_ = 0;
    // Declared before program_ and so destroyed after it, which keeps the view given to setView
    // valid for as long as the program exists.
    Watch watch_;
    Program program_;
    const Targets* targets_ = nullptr;
    std::map<const Window*, size_t> index_;
    std::map<const Window*, Arm> armed_;
    std::vector<std::pair<Control*, std::string>> before_;
};

}  // namespace
}  // namespace zel::robust

// An undefined-behaviour report aborts, so that the life is dumped as for any other death.
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }

int main(int argc, char** argv) {
    using namespace zel::robust;
    uint64_t seed = 1, actions = 200000;
    bool quiet = false, unclicked = false;
    size_t endPermille = 50;  // how often an action that would end the program is let through
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i on to the value, so that the loop does not take it for an option.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--seed") {
            seed = std::strtoull(value().c_str(), nullptr, 10);
        } else if (a == "--actions") {
            actions = std::strtoull(value().c_str(), nullptr, 10);
        } else if (a == "--out") {
            g_record.outDir = value();
        } else if (a == "--quiet") {
            quiet = true;
        } else if (a == "--end-permille") {
            endPermille = std::strtoull(value().c_str(), nullptr, 10);
        } else if (a == "--unclicked") {
            unclicked = true;
        } else {
            std::fprintf(stderr, "usage: zelvaro-soak [--seed N] [--actions N] [--out DIR] [--quiet] [--unclicked] [--end-permille N]\n");
            return 2;
        }
    }
    g_record.seed = seed;
#ifdef ZEL_ASAN
    // The sanitizer has its own handlers for such signals, and replacing them would lose its
    // report, so the dump hangs on its death callback instead.
    __sanitizer_set_death_callback(onSanitizerDeath);
#else
    std::signal(SIGSEGV, onSignal);
    std::signal(SIGFPE, onSignal);
    std::signal(SIGBUS, onSignal);
#endif
    std::signal(SIGABRT, onSignal);
    std::set_terminate([] {
        dumpLife("std::terminate");
        std::abort();
    });

    // A life that makes no progress for a minute hangs.
    std::thread([] {
        uint64_t last = g_progress.load();
        int still = 0;
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            uint64_t now = g_progress.load();
            // Sixty equal readings, a second apart, make a hang. Only a finished action resets the
            // count, so a slow replay between two actions adds to it.
            still = now == last ? still + 1 : 0;
            last = now;
            if (still >= 60) {
                dumpLife("no progress for 60 s");
                // _Exit runs no destructors or exit handlers, which could block on what the
                // hanging thread holds. Status 3 tells a hang from findings (1) and bad usage (2).
                std::_Exit(3);
            }
        }
    }).detach();

    // One generator runs through all the lives, so a life depends on the draws of those before it.
    // Its scenario file is the way to repeat it alone.
    Rng rng(seed);
    Stats stats;
    std::unique_ptr<Targets> targets;
    auto t0 = std::chrono::steady_clock::now();
    while (stats.actions < actions && stats.findings < 5) {
        {
            std::lock_guard<std::mutex> l(g_record.lock);
            g_record.life = stats.lives;
            g_record.lines.clear();
        }
        ++stats.lives;
        // The life gets what is left of the budget; the loop condition keeps the subtraction above
        // zero.
        Life life(rng, targets, stats, actions - stats.actions, endPermille);
        // The result can be dropped, since a finding is already counted in stats.
        life.run();
    }
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (!quiet || stats.findings) {
        std::printf("seed %llu: %llu actions in %llu lives (longest %llu), %.1f s, %.0f actions/min, %llu faults, %llu replays, "
                    "%zu of %zu windows shown, %zu of %zu clickable controls clicked, %llu findings\n",
                    static_cast<unsigned long long>(seed), static_cast<unsigned long long>(stats.actions),
                    static_cast<unsigned long long>(stats.lives), static_cast<unsigned long long>(stats.longest), s, stats.actions / s * 60,
                    static_cast<unsigned long long>(stats.faults), static_cast<unsigned long long>(stats.replays),
                    stats.windowsShown.size(), targets ? targets->windows : size_t(0), stats.controlsUsed.size(),
                    targets ? targets->clickables.size() : size_t(0),
                    static_cast<unsigned long long>(stats.findings));
    }
    // targets is still null when --actions 0 let no life start.
    if (targets && unclicked) {
        std::printf("never clicked:");
        for (auto& t : targets->clickables)
            if (!stats.controlsUsed.count(t)) std::printf(" %s", t.c_str());
        std::printf("\n");
    }
    // chooseAny passes over these controls because their target is empty, so the click totals
    // above do not include them.
    if (targets && !targets->unnamed.empty()) {
        std::printf("controls a scenario cannot name (not driven):");
        for (auto& n : targets->unnamed) std::printf(" %s", n.c_str());
        std::printf("\n");
    }
    return stats.findings ? 1 : 0;
}
