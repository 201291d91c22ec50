// SPDX-License-Identifier: GPL-3.0-or-later
// The window model: windows own their controls; handlers are member functions.
// Nothing here knows about the GUI toolkit; a View receives notifications.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "number.h"

namespace zel {

class Window;
class Program;
struct FaultRecord;

// Colours are 0xRRGGBB.
namespace color {
constexpr uint32_t Black = 0x000000;
constexpr uint32_t Blue = 0x0000FF;
constexpr uint32_t Red = 0xFF0000;
constexpr uint32_t Green = 0x008000;
constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t ButtonFace = 0xF0F0F0;  // the window's grey
constexpr uint32_t Desktop = 0x3A6EA5;     // the system's desktop colour
constexpr uint32_t WindowBack = 0xFFFFFF;  // text box background
}  // namespace color

struct Font {
    std::string face = "宋体";
    double size = 9;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// Font shorthands for designs: song(12).bold() ...
struct FontSpec : Font {
    FontSpec& b() { bold = true; return *this; }
    FontSpec& u() { underline = true; return *this; }
};
FontSpec song(double size);
FontSpec fontOf(const std::string& face, double size);

// A control's font: its window's until the design gives it one of its own.
class ControlFont {
public:
    explicit ControlFont(const Window* owner) : owner_(owner) {}
    ControlFont& operator=(const Font& f) {
        own_ = f;
        hasOwn_ = true;
        return *this;
    }
    operator Font() const;  // NOLINT: reads as the font in effect

private:
    const Window* owner_;
    Font own_;
    bool hasOwn_ = false;
};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;  // twips
};

enum class ControlKind { TextBox, Label, Button, Option, Combo, Picture, Line, Menu };

enum class Align { Left, Center, Right };

class Control {
public:
    Control(Window* owner, ControlKind kind, std::string name, Rect place, std::string text);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Handler-side access: touching a control of a window that is not loaded
    // loads that window hidden first.
    std::string text();
    void setText(const std::string& t);
    bool enabled();
    void setEnabled(bool on);
    bool visible();
    void setVisible(bool on);

    // Checks and the view: no loading.
    const std::string& peekText() const { return text_; }
    bool peekEnabled() const { return enabled_; }
    bool peekVisible() const { return visible_; }
    // A result left over from an earlier run: a computation that stopped at a
    // fault would have written this box and did not. Cleared by any write of
    // the box and when its window loads or closes.
    bool peekStale() const { return stale_; }
    void setStale(bool on);

    Window& owner() const { return *owner_; }
    const std::string& name() const { return name_; }
    ControlKind kind() const { return kind_; }

    // Design (fixed for the process).
    Rect place;
    std::string designText;
    ControlFont font;
    uint32_t foreColor = color::Black;
    uint32_t backColor = color::ButtonFace;
    bool transparent = true;  // labels: no background of their own
    bool designEnabled = true;
    bool designVisible = true;
    Align align = Align::Left;
    bool autoSize = false;     // labels sized to their text
    bool handCursor = false;   // pointing-hand mouse pointer
    bool wordWrap = true;      // labels and multi-line boxes
    int tabIndex = 0;          // Tab order within the window; ties keep the design order

    std::function<void()> onClick;  // no handler when empty

    // Resets runtime state to the design; called when the window loads.
    virtual void reset();
    void notify();

protected:
    Window* owner_;
    ControlKind kind_;
    std::string name_;
    std::string text_;
    bool enabled_ = true;
    bool visible_ = true;
    bool stale_ = false;
};

class TextBox : public Control {
public:
    TextBox(Window* w, std::string name, Rect place, std::string text = "");
    bool multiLine = false;
    bool readOnly = false;
    bool border = true;
};

class Label : public Control {
public:
    Label(Window* w, std::string name, Rect place, std::string text = "");
};

class Button : public Control {
public:
    Button(Window* w, std::string name, Rect place, std::string text = "");
};

class Option : public Control {
public:
    Option(Window* w, std::string name, Rect place, std::string text = "");
    bool value();
    void setValue(bool on);  // true: clears the others of the group, runs onClick
    bool peekValue() const { return value_; }
    bool designValue = false;
    void reset() override;

private:
    bool value_ = false;
};

class Combo : public Control {
public:
    Combo(Window* w, std::string name, Rect place, std::vector<std::string> list, std::string text = "");
    std::vector<std::string> list;
};

// A picture: a stored SVG resource or a formula in the formula notation.
class Picture : public Control {
public:
    Picture(Window* w, std::string name, Rect place);
    std::string resource;  // file name under resources/, e.g. "tl431.svg"
    std::string formula;   // formula notation, drawn by the formula renderer
    uint32_t formulaColor = color::Black;
    double formulaPt = 12;                    // base size of the formula text
    std::string latinFace = "宋体";  // face of non-Chinese formula text
    Align formulaAlign = Align::Left;
    bool stretch = false;  // drawing stretched to fill the whole control
    bool draggable = false;  // can be dragged as an outline; dropping changes nothing
    bool isImageBox = true;
};

class Line : public Control {
public:
    Line(Window* w, std::string name, int x1, int y1, int x2, int y2, uint32_t color = color::Desktop);
    int x1, y1, x2, y2;
    int width = 1;  // pixels
};

// A menu title or item. Items of a drop-down name their title as parent;
// a title without parent and without items acts when clicked.
class MenuItem : public Control {
public:
    MenuItem(Window* w, std::string name, std::string caption, MenuItem* parent = nullptr);
    MenuItem* parent;
    std::vector<MenuItem*> items;
};

enum class WindowState { NotLoaded, Hidden, Visible };
enum class Border { FixedDialog, Sizeable };

// Notifications from the model to a view.
class View {
public:
    virtual ~View() = default;
    virtual void shown(Window&) {}
    virtual void hidden(Window&) {}
    virtual void closed(Window&) {}
    virtual void changed(Control&) {}
    virtual void resized(Window&) {}
    virtual void raised(Window&) {}  // opened again while visible
    virtual void message(const std::string&) {}
    virtual void fault(const FaultRecord&) {}
    virtual void ended() {}
};

class Window {
public:
    Window(Program& program, std::string name, std::string caption, int clientW, int clientH);
    virtual ~Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& name() const { return name_; }
    WindowState state() const { return state_; }
    bool loaded() const { return state_ != WindowState::NotLoaded; }
    bool isVisible() const { return state_ == WindowState::Visible; }
    bool loading() const { return loading_; }  // its load step is running

    void open();   // loads if needed, then shows
    void load();   // loads hidden; nothing when loaded
    void hide();   // loads hidden if needed (touch), then hides
    void close();  // discards texts; nothing when not loaded
    void ensureLoaded() { if (!loaded()) load(); }

    // Module windows set their outer size in their load step.
    void setOuterSize(int w, int h);
    int outerW = 0, outerH = 0;  // 0: from the client area

    Program& program() const { return program_; }

    const std::vector<Control*>& controls() const { return controls_; }
    const std::vector<MenuItem*>& menuBar() const { return menuBar_; }  // the menu titles, left to right
    Control* find(const std::string& name) const;  // by name, then menu caption

    // Moves between windows, as buttons, menu items and load steps take them, in order.
    // A box is named "BOX" on this window or "WINDOW.BOX" on another (app/moves.cpp).
    enum MoveKind {
        Open,   // make the window visible, loading it first
        Hide,   // keep it loaded with its texts, not shown
        Close,  // discard it with its texts
        Load,   // load it hidden; nothing when loaded
        Write,  // write a fixed text into a box: an emptying text, a flag
        Copy,   // copy a box's text unchanged into a box
    };
    struct Move {
        Move(MoveKind k, std::string t, std::string a = {}) : kind(k), target(std::move(t)), arg(std::move(a)) {}
        MoveKind kind;
        std::string target;  // the window; for Write and Copy the box written
        std::string arg;     // Write: the text; Copy: the box read
    };
    using Moves = std::vector<Move>;

    void run(const Moves& moves);
    void run(const Move& move);

    // Checked lookups: an unknown name ends the program with a message.
    Window& win(const std::string& name) const;
    Control& box(const std::string& ref) const;
    Control* findBox(const std::string& ref) const;  // nullptr when unknown

    // What this window's design names: checked when the program is built.
    const std::vector<std::string>& namedWindows() const { return namedWindows_; }
    const std::vector<std::string>& namedBoxes() const { return namedBoxes_; }

    // Design.
    std::string caption;
    int clientW, clientH;  // twips
    Border border = Border::FixedDialog;
    std::string icon = "icon-program.svg";
    Font font;  // window font
    uint32_t backColor = color::ButtonFace;
    bool minButton = false;
    bool taskbar = false;

    // Writes a result in standard result text; reads a box back.
    void put(Control& box, Num value);
    static Num R(Control& box);

    void registerControl(Control* c);
    void registerMenuTitle(MenuItem* m);

protected:
    virtual void onLoad() {}
    virtual void onReopen() {}  // an open finds the window loaded, before it shows
    void messageBox(const std::string& text);

    Moves moves(Moves m);           // names m for the check; returns it
    void route(Control& c, Moves m);  // a click of c takes m
    std::string named(std::string ref);  // a box read by code, named for the check

private:
    friend class Control;
    Program& program_;
    std::string name_;
    WindowState state_ = WindowState::NotLoaded;
    bool loading_ = false;
    std::vector<Control*> controls_;
    std::vector<MenuItem*> menuBar_;
    std::vector<std::string> namedWindows_, namedBoxes_;
};

// Reads a box by the leading-number reading as an input of the running step;
// a number beyond range gives a faulted number.
Num readBox(Control& box);

// A box read lazily by the leading-number reading where a formula uses it.
struct In {
    Control& box;
    operator Num() const { return readBox(box); }  // NOLINT
};

// Ends the running handler at once: the program ends.
struct ProgramEnd {};

// A box a step read, and what it read as.
struct StepRead {
    Control* box = nullptr;
    double value = 0;
    bool overflow = false;  // beyond the range of a double
};

// A result written earlier in the same run, and the reads of its step.
struct StepResult {
    Control* box = nullptr;
    std::vector<StepRead> reads;
};

struct FaultRecord {
    Window* window = nullptr;
    Control* where = nullptr;    // the control acted on; null in a load step
    FaultKind kind = FaultKind::Overflow;
    Control* output = nullptr;   // the box whose result failed, when known
    std::vector<StepRead> reads;  // the boxes that step read, each once
    std::vector<StepResult> earlier;  // the results the run wrote before it stopped
    // The result written earlier in the run into box, nullptr when box was not written.
    const StepResult* earlierResult(const Control* box) const;
};

class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void start();  // opens the start window

    Window* find(const std::string& name) const;
    Window& window(const std::string& name) const;  // aborts when unknown
    // The first window or box that w's design names and the program lacks; empty when none.
    std::string unknownName(const Window& w) const;
    const std::vector<std::unique_ptr<Window>>& windows() const { return windows_; }

    // User actions, as the view and the scenario runner deliver them.
    void click(Control& c);
    void type(Control& c, const std::string& text);
    void choose(Control& c, const std::string& text);
    void closeBox(Window& w);
    void ok();

    // Handler side.
    void showMessage(const std::string& text);
    void noteFault(Window* win, Control* where, FaultKind kind);

    // The step of a formula: the boxes read since the last result was written.
    void noteRead(Control& box, double value, bool overflow);
    // A result of the running handler or load step. A faulted value stops the run:
    // nothing more is written, the boxes it would still write are only noted, and
    // any other effect ends the handler there.
    void result(Control& box, Num value);
    bool stopped() const { return run_.stopped; }
    void unwritten(Control& box) { run_.unwritten.push_back(&box); }
    void goOn();  // throws the stopped run's fault
    [[noreturn]] void end();

    // Runs f whenever the text of the box named ref ("WINDOW.BOX") changes, and
    // after that box's window loads.
    void watch(const std::string& ref, std::function<void()> f);
    void textChanged(Control& box);

    bool ended() const { return ended_; }
    bool messageUp() const { return messageUp_; }
    const std::string& messageText() const { return message_; }
    bool takeFault(FaultRecord* out = nullptr);  // returns and clears the last fault
    bool hasFault() const { return faulted_; }

    void setView(View* v) { view_ = v; }
    View* view() const { return view_; }

    // Window classes register a factory; the program builds one of each.
    using Factory = std::function<std::unique_ptr<Window>(Program&)>;
    static void registerWindow(const std::string& name, Factory f);

private:
    template <class F>
    void action(Control* where, Window* win, F&& f);
    void afterAction();

    std::vector<std::unique_ptr<Window>> windows_;
    std::map<std::string, Window*> byName_;
    View* view_ = nullptr;
    bool ended_ = false;
    std::string message_;
    bool messageUp_ = false;
    bool faulted_ = false;
    FaultRecord fault_;

    // One handler or load step.
    struct Run {
        std::vector<StepRead> reads;  // of the step now running
        std::vector<StepResult> results;
        bool stopped = false;
        FaultKind kind = FaultKind::Overflow;
        Control* output = nullptr;           // the result that failed
        std::vector<StepRead> failedReads;  // and the reads of its step
        std::vector<Control*> unwritten;     // the failed result and those after it
    };
    Run run_;
    // Records a stopped run's fault and marks its unwritten boxes.
    void finishStopped(Window* win, Control* where);
    std::multimap<std::string, std::function<void()>> watchers_;
    friend class Window;  // a load step keeps its own run
};

// Static registration of a window class: ZEL_WINDOW(ClassName, "name");
template <class W>
struct WindowRegistrar {
    explicit WindowRegistrar(const char* name) {
        Program::registerWindow(name, [](Program& p) { return std::unique_ptr<Window>(new W(p)); });
    }
};
#define ZEL_CAT2(a, b) a##b
#define ZEL_CAT(a, b) ZEL_CAT2(a, b)
#define ZEL_WINDOW(Class, name) static ::zel::WindowRegistrar<Class> ZEL_CAT(zelReg_, __LINE__)(name)

}  // namespace zel
