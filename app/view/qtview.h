// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt Widgets view of the window model.
#pragma once
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "app/model.h"
#include "app/notice.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QWidget;

namespace zel {

class TopWidget;
class MenuBarStyle;
class LinesWidget;

class QtView : public QObject, public View {
public:
    explicit QtView(Program& program);
    ~QtView() override;

    void shown(Window& w) override;
    void hidden(Window& w) override;
    void closed(Window& w) override;
    void changed(Control& c) override;
    void resized(Window& w) override;
    void raised(Window& w) override;
    void message(const std::string& text) override;
    void fault(const FaultRecord& f) override;
    void ended() override;

    // Called when the program has ended; by default quits the application.
    std::function<void()> onEnded;

    // The top-level widget of a shown window, nullptr when it has none.
    QWidget* topLevel(const Window& w) const;
    QWidget* widgetOf(const Control& c) const;
    QAction* actionOf(const MenuItem& m) const;
    QMessageBox* messageBox() const { return box_; }
    // The fault notice of a window: inside it where it fits, else beside it.
    // Its lines break between the notice's pieces; its property "noticeText"
    // holds the notice's text as the model gave it.
    QLabel* notice(const Window& w) const;

    // w's widgets as they would open, in a top-level that is never shown and
    // that the view forgets at once; nullptr while w is shown.
    std::unique_ptr<QWidget> buildUnshown(Window& w);

    // Places in twips as the view draws them, in pixels.
    static int pixels(int twips);
    static QRect pixelRect(const Rect& r);

    // Outer frame assumed while the window system has not told its own.
    static constexpr int kFrameSide = 3, kFrameTop = 22, kFrameBottom = 3;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    enum class Mark { None, Stale, Named };
    struct Shown {
        TopWidget* top = nullptr;
        QWidget* client = nullptr;
        QMenuBar* menuBar = nullptr;
        LinesWidget* lines = nullptr;
        QLabel* notice = nullptr;               // inside the client area
        QPointer<QLabel> outside;               // a window of its own beside it
        std::vector<QWidget*> tabOrder;
        std::map<const Control*, QWidget*> widgets;
        std::map<const QObject*, Control*> controls;  // the other way round
        std::map<const MenuItem*, QAction*> actions;
        std::map<const Control*, Mark> marks;  // as the boxes show them
    };

    void build(Window& w);
    void buildControl(Shown& s, Control& c);
    void buildMenu(Shown& s, MenuItem& m, QMenu* into);
    void applySize(Window& w, Shown& s);
    void centre(Shown& s);
    void update(Shown& s, Control& c);
    void destroy(Window& w);
    void discard(Shown& s);
    void present(Window& w, Shown& s);
    void dismiss(Window& w);
    void showMark(Shown& s, Control& c);
    void setNamed(Window& w, const std::vector<Control*>& inputs);
    bool moveInGroup(Control& option, int step);
    Control* controlOf(const QObject* o) const;

    // User actions: each goes through the program.
    void userClick(Control& c);
    void userType(Control& c, const QString& text);
    void userChoose(Control& c, const QString& text);

    Program& program_;
    std::map<const Window*, Shown> shown_;
    QPointer<QMessageBox> box_;
    MenuBarStyle* menuStyle_ = nullptr;
    std::vector<QPointer<QWidget>> dying_;  // closed, deleted later
    int updating_ = 0;  // > 0 while the view writes widgets itself

    // The fault notice of each window until the user's next action there, and
    // the inputs it names.
    struct Pending {
        FaultNotice notice;
        Control* output = nullptr;
        Control* where = nullptr;
    };
    std::map<const Window*, Pending> pending_;
    std::map<const Window*, std::vector<Control*>> marked_;
    std::set<const Control*> named_;  // of all the notices shown
};

}  // namespace zel
