// SPDX-License-Identifier: GPL-3.0-or-later
#include "model.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace zel {

// Runs the window model: controls hold their runtime state, windows pass between not loaded,
// hidden and visible, and each user action is executed as one guarded run. Within a run, box reads
// are collected and tied to the next result written. A faulted result stops the run: later writes
// are merely noted, and other guarded effects throw to end the handler. The fault is then
// recorded, boxes left unwritten may be marked stale, and the view is told. Handler access to a
// control of an unloaded window loads that window first, in a run of its own.
FontSpec song(double size) {
    FontSpec f;
    f.size = size;
    return f;
}

FontSpec fontOf(const std::string& face, double size) {
    FontSpec f;
    f.face = face;
    f.size = size;
    return f;
}

// ---- Control ----

ControlFont::operator Font() const { return hasOwn_ ? own_ : owner_->font; }

Control::Control(Window* owner, ControlKind kind, std::string name, Rect p, std::string text)
    : place(p), designText(std::move(text)), font(owner), owner_(owner), kind_(kind), name_(std::move(name)) {
    // Copied from the member, because the parameter has already been moved into it.
    text_ = designText;
    // The window keeps a bare pointer, so the control must stay alive as long as the window uses
    // its list. Construction order becomes the order of controls().
    owner->registerControl(this);
}

std::string Control::text() {
    // Loading first matters because a closed window's controls still hold their old texts until
    // reset.
    owner_->ensureLoaded();
    return text_;
}

void Control::setText(const std::string& t) {
    Program& program = owner_->program();
    // Tested before loading, since load() would throw in a stopped run and the box would not be
    // noted.
    if (program.stopped()) {  // a write the stopped run would have made
        program.unwritten(*this);
        return;
    }
    owner_->ensureLoaded();
    // Watchers hear of real changes only, while the view is notified on every write, as the stale
    // mark may have gone even if the text is the same.
    const bool changed = text_ != t;
    text_ = t;
    stale_ = false;
    notify();
    if (changed) program.textChanged(*this);
}

bool Control::enabled() {
    owner_->ensureLoaded();
    return enabled_;
}

void Control::setEnabled(bool on) {
    // Unlike a text write, this effect is not noted in a stopped run: it throws and ends the
    // handler here.
    owner_->program().goOn();
    owner_->ensureLoaded();
    enabled_ = on;
    notify();
}

bool Control::visible() {
    owner_->ensureLoaded();
    return visible_;
}

void Control::setVisible(bool on) {
    owner_->program().goOn();
    owner_->ensureLoaded();
    visible_ = on;
    notify();
}

void Control::setStale(bool on) {
    // Returning early spares the view a notification when nothing changes.
    if (stale_ == on) return;
    stale_ = on;
    notify();
}

void Control::reset() {
    // Sets the fields directly, without notifying the view; load() calls this before the load step
    // can alter them.
    stale_ = false;
    text_ = designText;
    enabled_ = designEnabled;
    visible_ = designVisible;
}

void Control::notify() {
    // Without a view the model still runs and the change goes unannounced.
    if (View* v = owner_->program().view()) v->changed(*this);
}

TextBox::TextBox(Window* w, std::string name, Rect place, std::string text)
    : Control(w, ControlKind::TextBox, std::move(name), place, std::move(text)) {
    backColor = color::WindowBack;
    transparent = false;
}

Label::Label(Window* w, std::string name, Rect place, std::string text)
    : Control(w, ControlKind::Label, std::move(name), place, std::move(text)) {}

Button::Button(Window* w, std::string name, Rect place, std::string text)
    : Control(w, ControlKind::Button, std::move(name), place, std::move(text)) {
    transparent = false;
}

Option::Option(Window* w, std::string name, Rect place, std::string text)
    : Control(w, ControlKind::Option, std::move(name), place, std::move(text)) {}

bool Option::value() {
    owner_->ensureLoaded();
    return value_;
}

void Option::setValue(bool on) {
    owner_->program().goOn();
    owner_->ensureLoaded();
    // Switching off touches this option alone and runs no handler.
    if (!on) {
        value_ = false;
        notify();
        return;
    }
    // All options of a window form one group, and only those that were on are notified.
    for (Control* c : owner_->controls()) {
        if (c != this && c->kind() == ControlKind::Option) {
            auto* o = static_cast<Option*>(c);
            if (o->value_) {
                o->value_ = false;
                o->notify();
            }
        }
    }
    value_ = true;
    notify();
    // Runs last, so the handler finds exactly this option of the window set, and it runs even if
    // the option was already on.
    if (onClick) onClick();
}

void Option::reset() {
    Control::reset();
    // Bypasses setValue(), so loading a window does not run onClick.
    value_ = designValue;
}

Combo::Combo(Window* w, std::string name, Rect place, std::vector<std::string> l, std::string text)
    : Control(w, ControlKind::Combo, std::move(name), place, std::move(text)), list(std::move(l)) {
    backColor = color::WindowBack;
    transparent = false;
}

Picture::Picture(Window* w, std::string name, Rect place)
    : Control(w, ControlKind::Picture, std::move(name), place, "") {}

Line::Line(Window* w, std::string name, int ax1, int ay1, int ax2, int ay2, uint32_t c)
    : Control(w, ControlKind::Line, std::move(name),
              Rect{std::min(ax1, ax2), std::min(ay1, ay2), std::abs(ax2 - ax1), std::abs(ay2 - ay1)}, ""),
      x1(ax1), y1(ay1), x2(ax2), y2(ay2) {
    foreColor = c;
}

MenuItem::MenuItem(Window* w, std::string name, std::string caption, MenuItem* p)
    : Control(w, ControlKind::Menu, std::move(name), Rect{}, std::move(caption)), parent(p) {
    // The base constructor has already registered the item as a control, so find() reaches it at
    // any level; only items without a parent join the menu bar.
    if (p) {
        p->items.push_back(this);
    } else {
        w->registerMenuTitle(this);
    }
}

// ---- Window ----

Window::Window(Program& program, std::string name, std::string cap, int cw, int ch)
    : caption(std::move(cap)), clientW(cw), clientH(ch), program_(program), name_(std::move(name)) {}

void Window::registerControl(Control* c) { controls_.push_back(c); }

void Window::registerMenuTitle(MenuItem* m) { menuBar_.push_back(m); }

Window& Window::win(const std::string& n) const { return program_.window(n); }

Control* Window::find(const std::string& n) const {
    // Names are searched completely before captions, so a caption cannot hide a control of that
    // name.
    for (Control* c : controls_)
        if (c->name() == n) return c;
    for (Control* c : controls_)
        if (c->kind() == ControlKind::Menu && c->designText == n) return c;
    return nullptr;
}

void Window::load() {
    if (loaded()) return;
    // Comes before any change, so a stopped run leaves the window unloaded.
    program_.goOn();
    outerW = outerH = 0;
    for (Control* c : controls_) c->reset();
    // Set before onLoad(), so that controls touched there find the window loaded and do not load
    // it again.
    state_ = WindowState::Hidden;
    // A fault ends the load step only; the operation that loaded the window goes on.
    Program::Run outer = std::move(program_.run_);
    // The load step gets empty records, so its reads do not count as inputs of the operation that
    // caused the load.
    program_.run_ = {};
    loading_ = true;
    try {
        onLoad();
        // A faulted result does not throw by itself, so a stopped step can also end normally and
        // has to be checked here as well as in the handler below.
        if (program_.stopped()) program_.finishStopped(this, nullptr);
    } catch (const ComputeFault& e) {
        if (program_.stopped())
            program_.finishStopped(this, nullptr);
        else
            program_.noteFault(this, nullptr, e.kind);
    }
    loading_ = false;
    program_.run_ = std::move(outer);
    // Texts of a fresh load differ from what the window held before it closed.
    for (Control* c : controls_) program_.textChanged(*c);
}

void Window::open() {
    program_.goOn();
    if (loaded())
        onReopen();
    else
        load();
    // Asked only now, because the load step or onReopen() may have shown the window itself.
    if (state_ == WindowState::Visible) {
        if (View* v = program_.view()) v->raised(*this);
        return;
    }
    state_ = WindowState::Visible;
    if (View* v = program_.view()) v->shown(*this);
}

void Window::hide() {
    program_.goOn();
    // Hiding an unloaded window therefore loads it and leaves it hidden, without a notice to the
    // view.
    ensureLoaded();
    if (state_ != WindowState::Visible) return;
    state_ = WindowState::Hidden;
    if (View* v = program_.view()) v->hidden(*this);
}

void Window::close() {
    program_.goOn();
    if (!loaded()) return;
    // The texts are not cleared here; peekText() still returns them until the next load resets the
    // controls.
    state_ = WindowState::NotLoaded;
    if (View* v = program_.view()) v->closed(*this);
    for (Control* c : controls_) c->setStale(false);
}

void Window::setOuterSize(int w, int h) {
    // Has to precede the assignments, since load() sets both sizes back to 0.
    ensureLoaded();
    outerW = w;
    outerH = h;
    if (View* v = program_.view()) v->resized(*this);
}

void Window::put(Control& box, Num value) { program_.result(box, value); }

Num Window::R(Control& box) { return readBox(box); }

Num readBox(Control& box) {
    // May load the box's window, whose load step then records its reads separately.
    const std::string text = box.text();
    Program& program = box.owner().program();
    try {
        double v = readNumber(text);
        program.noteRead(box, v, false);
        return Num(v);
    } catch (const ComputeFault& f) {
        // The failure is returned as a faulted number rather than thrown, so it can travel through
        // the formula to result(), which knows the box being written.
        program.noteRead(box, 0, true);
        return Num::failed(f.kind);
    }
}

void Window::messageBox(const std::string& text) {
    program_.goOn();
    program_.showMessage(text);
}

// ---- Program ----

namespace {
std::vector<std::pair<std::string, Program::Factory>>& registry() {
    // A local static is built on first use, so registrars running during static initialisation
    // find it ready in whatever order they run.
    static std::vector<std::pair<std::string, Program::Factory>> r;
    return r;
}
}  // namespace

void Program::registerWindow(const std::string& name, Factory f) { registry().emplace_back(name, std::move(f)); }

Program::Program() {
    auto reg = registry();
    // Registration order depends on static initialisation, so sorting a copy by name gives a fixed
    // build order.
    std::sort(reg.begin(), reg.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [name, factory] : reg) {
        auto w = factory(*this);
        // A duplicate registration fails too, because its name is already in the map.
        if (w->name() != name || byName_.count(name)) {
            std::fprintf(stderr, "window registration mismatch: %s\n", name.c_str());
            std::abort();
        }
        byName_[name] = w.get();
        windows_.push_back(std::move(w));
    }
    // A separate pass, because windows may name others that are built after them.
    for (auto& w : windows_) {
        std::string unknown = unknownName(*w);
        if (!unknown.empty()) {
            std::fprintf(stderr, "window %s names an unknown window or box: %s\n", w->name().c_str(), unknown.c_str());
            std::abort();
        }
    }
}

Program::~Program() = default;

void Program::start() {
    action(nullptr, nullptr, [&] { window("ks").open(); });
}

Window* Program::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

Window& Program::window(const std::string& name) const {
    Window* w = find(name);
    if (!w) {
        std::fprintf(stderr, "unknown window: %s\n", name.c_str());
        std::abort();
    }
    return *w;
}

template <class F>
void Program::action(Control* where, Window* win, F&& f) {
    // Once the program has ended, user actions do nothing.
    if (ended_) return;
    run_ = Run{};
    try {
        f();
        // Catches a run whose faulted result was followed only by text writes, or by nothing, so
        // that no exception was thrown.
        if (stopped()) finishStopped(win, where);
    } catch (const ComputeFault& e) {
        if (stopped())
            finishStopped(win, where);
        else
            noteFault(win, where, e.kind);
    } catch (const ProgramEnd&) {
        ended_ = true;
    }
    run_ = Run{};
    afterAction();
}

void Program::afterAction() {
    // The program ends when no window is visible, unless a message is still up; ok() goes through
    // action() and so repeats this test once the message is gone.
    if (!ended_ && !messageUp_) {
        bool anyVisible = false;
        for (auto& w : windows_) anyVisible = anyVisible || w->isVisible();
        if (!anyVisible) ended_ = true;
    }
    if (ended_ && view_) view_->ended();
}

void Program::click(Control& c) {
    action(&c, &c.owner(), [&] {
        // setValue() runs onClick itself, so calling it here too would run the handler twice.
        if (c.kind() == ControlKind::Option) {
            static_cast<Option&>(c).setValue(true);
        } else if (c.onClick) {
            c.onClick();
        }
    });
}

void Program::type(Control& c, const std::string& text) {
    action(&c, &c.owner(), [&] { c.setText(text); });
}

void Program::choose(Control& c, const std::string& text) {
    action(&c, &c.owner(), [&] { c.setText(text); });
}

void Program::closeBox(Window& w) {
    action(nullptr, &w, [&] { w.close(); });
}

void Program::ok() {
    action(nullptr, nullptr, [&] {
        messageUp_ = false;
        message_.clear();
    });
}

void Program::noteFault(Window* win, Control* where, FaultKind kind) {
    faulted_ = true;
    // This path is for faults thrown outside result(), so no output box is known. The reads are
    // those since the last result.
    fault_ = FaultRecord{win, where, kind, nullptr, std::move(run_.reads), std::move(run_.results)};
    run_.reads.clear();
    run_.results.clear();
    // Without a window the view is not told, but the record stays available through takeFault().
    if (view_ && win) view_->fault(fault_);
}

void Program::finishStopped(Window* win, Control* where) {
    auto blank = [](const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; };
    // With results due in boxes A, B and C and a fault at B, A keeps its new text while B and C
    // are marked. Boxes that are empty or hold only spaces, or whose window is not loaded, show no
    // old result and are skipped.
    for (Control* c : run_.unwritten)
        if (c->owner().loaded() && !blank(c->peekText())) c->setStale(true);
    faulted_ = true;
    // Uses failedReads, since reads may have gone on growing after the fault.
    fault_ = FaultRecord{win, where, run_.kind, run_.output, std::move(run_.failedReads), std::move(run_.results)};
    run_ = Run{};
    if (view_ && win) view_->fault(fault_);
}

void Program::noteRead(Control& box, double value, bool overflow) {
    // A box counts once per step, with the value of its first read.
    for (const StepRead& r : run_.reads)
        if (r.box == &box) return;
    run_.reads.push_back(StepRead{&box, value, overflow});
}

void Program::result(Control& box, Num value) {
    if (run_.stopped) {
        run_.unwritten.push_back(&box);
        return;
    }
    // Taken out for good and bad values alike, so the next result starts with an empty list.
    std::vector<StepRead> reads = std::move(run_.reads);
    run_.reads.clear();
    if (value.faulted()) {
        run_.stopped = true;
        run_.kind = value.fault();
        run_.output = &box;
        run_.failedReads = std::move(reads);
        run_.unwritten.push_back(&box);
        return;
    }
    box.setText(resultText(value.value()));
    // A box written twice keeps only its latest result. If A is computed from B and C, and then D
    // from A, the list holds A with {B, C} and D with {A}, so an input can be traced back.
    auto same = [&](const StepResult& r) { return r.box == &box; };
    run_.results.erase(std::remove_if(run_.results.begin(), run_.results.end(), same), run_.results.end());
    run_.results.push_back(StepResult{&box, std::move(reads)});
}

void Program::goOn() {
    if (run_.stopped) throw ComputeFault{run_.kind};
}

void Program::watch(const std::string& ref, std::function<void()> f) { watchers_.emplace(ref, std::move(f)); }

void Program::textChanged(Control& box) {
    if (watchers_.empty()) return;
    auto [from, to] = watchers_.equal_range(box.owner().name() + "." + box.name());
    // Several watchers may share one box; each is called.
    for (auto it = from; it != to; ++it) it->second();
}

const StepResult* FaultRecord::earlierResult(const Control* box) const {
    // The returned pointer refers into this record and is valid only while its list is unchanged.
    for (const StepResult& r : earlier)
        if (r.box == box) return &r;
    return nullptr;
}

void Program::showMessage(const std::string& text) {
    message_ = text;
    messageUp_ = true;
    if (view_) view_->message(text);
}

// Unwinds the handler to action(), so nothing after this call runs in it.
void Program::end() { throw ProgramEnd{}; }

bool Program::takeFault(FaultRecord* out) {
    bool f = faulted_;
    // The record is copied only if a fault is pending, and out may be null when just the answer is
    // wanted.
    if (f && out) *out = fault_;
    faulted_ = false;
    return f;
}

}  // namespace zel
