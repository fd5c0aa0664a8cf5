// The Qt widgets behind the windows of the class library. Each routes its
// events into messages of its window (RouteEvent); the default handling of a
// message runs the widget's own handling of the event.
#ifndef CLASSLIB_SRC_WIDGETS_H
#define CLASSLIB_SRC_WIDGETS_H

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

#include "Window.h"

class QMenuBar;
class QTimer;

namespace classlib::detail {

template <class Base>
class Routed : public Base {
public:
    template <class... Args>
    explicit Routed(HWND h, Args&&... args) : Base(std::forward<Args>(args)...), m_hwnd(h)
    {
    }

protected:
    bool event(QEvent* e) override
    {
        return RouteEvent(m_hwnd, this, e, [this](QEvent* ev) { return Base::event(ev); });
    }
    HWND m_hwnd;
};

// Dialogs, plain windows, statics, owner-drawn buttons and frame client areas:
// they show what their window draws into its surface.
class PlainWidget : public Routed<QWidget> {
public:
    PlainWidget(HWND h, QWidget* parent, Qt::WindowFlags flags = {});
};

// Statics: they show what their window draws, as PlainWidget does. A label is
// a QLabel so that Qt's accessibility ties the control it names to it (its
// buddy); the QLabel's own text stays empty and it never paints itself.
class LabelWidget : public Routed<QLabel> {
public:
    LabelWidget(HWND h, QWidget* parent);
};

// A top-level frame: menu bar on top, client area below.
class FrameWidget : public Routed<QWidget> {
public:
    FrameWidget(HWND h, Qt::WindowFlags flags);
    QMenuBar* MenuBar() const { return m_menuBar; }
    PlainWidget* Client() const { return m_client; }
    int MenuBarHeight() const;
    void LayOut();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QMenuBar* m_menuBar;
    PlainWidget* m_client;
};

class EditWidget : public Routed<QLineEdit> {
public:
    EditWidget(HWND h, QWidget* parent);
};

class ComboWidget : public Routed<QComboBox> {
public:
    ComboWidget(HWND h, QWidget* parent);
    void showPopup() override; // sends CBN_DROPDOWN first
    void hidePopup() override; // sends CBN_CLOSEUP after
};

class PushWidget : public Routed<QPushButton> {
public:
    PushWidget(HWND h, QWidget* parent);
};

// A vertical scroll bar that is only its two arrows (spin arrows).
class SpinWidget : public Routed<QWidget> {
public:
    SpinWidget(HWND h, QWidget* parent);
    // Pressing an arrow sends SB_LINEUP or SB_LINEDOWN at once and repeats while
    // it is held; releasing sends SB_ENDSCROLL.
    void Press(bool upArrow);
    void Repeat();
    void Release();
    // One click on an arrow, press and release, unless one is held down.
    void Click(bool upArrow);

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void SendScroll(UINT code);
    int m_pressed = 0; // 0 none, 1 upper arrow, 2 lower arrow
    QTimer* m_repeat;
};

// Creates the widget of a new window and registers it. `parentArea` is the
// client area of the parent (null for a top-level window).
void CreateWidget(HWND h, QWidget* parentArea, const QRect& rect, const std::vector<std::string>& listData);

// Sets a window's text as WM_SETTEXT does.
void SetWindowTextCore(HWND h, const std::string& text);
std::string WindowTextCore(HWND h);

// Pushes or releases an owner-drawn button (its look is redrawn).
void SetButtonPushed(HWND h, bool pushed);
// One click of an owner-drawn button as the space bar gives it: pushed,
// released, BN_CLICKED; the focus stays where it is.
void ClickOwnerDrawn(HWND h);

// Text as the platform writes it: "&" marks a mnemonic, "&&" is a literal "&".
std::string WithoutMnemonics(const std::string& text);

} // namespace classlib::detail

#endif
