/*
 * Builds the Qt widget for each kind of window and ties it to the window's record. CreateWidget
 * picks the class by kind, fills it, connects its signals to notifications for the parent, then
 * registers, places and names it. Input comes back through the widgets' routing or those signals,
 * and any message sent may destroy the window, so handles are tested again before use. The text
 * functions read and write either the record or the widget, depending on which of them holds the
 * current text.
 */
#include "Widgets.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPolygon>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QValidator>

#include "Accessibility.h"
#include "CtlColor.h"
#include "Platform.h"

namespace classlib::detail {

namespace {

constexpr int kSpinFirstDelayMs = 400;
constexpr int kSpinRepeatMs = 100;

// An edit without automatic horizontal scrolling takes no more text than fits.
class FitValidator : public QValidator {
public:
    explicit FitValidator(QLineEdit* edit) : QValidator(edit), m_edit(edit) {}
    // Invalid makes the line edit refuse the change as a whole, so a paste that is too wide adds
    // nothing. With contents 104 pixels wide, 100 are available: text of 100 pixels is accepted
    // and text of 101 is not.
    State validate(QString& input, int&) const override
    {
        QStyleOptionFrame option;
        option.initFrom(m_edit);
        option.lineWidth =
            m_edit->hasFrame() ? m_edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, m_edit) : 0;
        const QRect contents = m_edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, m_edit);
        const int available = contents.width() - 4; // the line edit's own 2-pixel side margins
        return QFontMetrics(m_edit->font()).horizontalAdvance(input) <= available ? Acceptable : Invalid;
    }

private:
    QLineEdit* m_edit;
};

Qt::WindowFlags TopLevelFlags(DWORD style, bool dialog)
{
    Qt::WindowFlags flags = dialog ? Qt::Dialog : Qt::Window;
    // This hint switches off Qt's default decorations, so that only the parts added below from the
    // style bits appear. Dialogs get no minimize or maximize button whatever their style says.
    flags |= Qt::CustomizeWindowHint;
    if (style & WS_CAPTION) {
        flags |= Qt::WindowTitleHint;
    }
    if (style & WS_SYSMENU) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (!dialog && (style & WS_MINIMIZEBOX)) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (!dialog && (style & WS_MAXIMIZEBOX)) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    if (!(style & WS_CAPTION)) {
        flags |= Qt::FramelessWindowHint;
    }
    return flags;
}

} // namespace

// Drops each single "&", also one at the very end, and turns each pair into one: "&Save && E&xit"
// becomes "Save & Exit".
std::string WithoutMnemonics(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += text[i];
    }
    return out;
}

PlainWidget::PlainWidget(HWND h, QWidget* parent, Qt::WindowFlags flags) : Routed<QWidget>(h, parent, flags)
{
    setFocusPolicy(Qt::NoFocus);
}

LabelWidget::LabelWidget(HWND h, QWidget* parent) : Routed<QLabel>(h, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents); // clicks fall through to what lies below
}

// The frame and its client area carry the same handle, so the events of both become messages of
// one window.
FrameWidget::FrameWidget(HWND h, Qt::WindowFlags flags)
    : Routed<QWidget>(h, nullptr, flags), m_menuBar(new QMenuBar(this)), m_client(new PlainWidget(h, this))
{
    // A native bar would sit outside the frame on some platforms; LayOut counts on it taking its
    // height from the frame.
    m_menuBar->setNativeMenuBar(false);
    m_menuBar->hide();
    setFocusPolicy(Qt::NoFocus);
}

int FrameWidget::MenuBarHeight() const
{
    if (m_menuBar->actions().isEmpty()) {
        return 0;
    }
    // The bar may wrap in a narrow frame, so its height depends on the width. The size hint stands
    // in when no height for that width is given.
    const int h = m_menuBar->heightForWidth(width());
    return h > 0 ? h : m_menuBar->sizeHint().height();
}

// Splits the frame between bar and client area: at 400 by 300 with a bar of 22, the client starts
// at y 22 and is 278 high. Changing the menu alone gives the frame no resize event, so it needs a
// call of its own.
void FrameWidget::LayOut()
{
    const int mh = MenuBarHeight();
    m_menuBar->setVisible(mh > 0);
    m_menuBar->setGeometry(0, 0, width(), mh);
    m_client->setGeometry(0, mh, width(), height() - mh);
}

void FrameWidget::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    LayOut();
}

// ClickFocus keeps the edit out of Qt's own Tab order; RouteEvent offers key presses to
// HandleDialogKey first.
EditWidget::EditWidget(HWND h, QWidget* parent) : Routed<QLineEdit>(h, parent) { setFocusPolicy(Qt::ClickFocus); }

ComboWidget::ComboWidget(HWND h, QWidget* parent) : Routed<QComboBox>(h, parent) { setFocusPolicy(Qt::ClickFocus); }

void ComboWidget::showPopup()
{
    if (!AcceptsInput(m_hwnd)) {
        return; // an assistive action on a disabled list
    }
    NotifyParent(m_hwnd, CBN_DROPDOWN);
    // The parent's handler may have destroyed the window; its widget then still exists until the
    // event loop deletes it, but must not open a list.
    if (IsAlive(m_hwnd)) {
        QComboBox::showPopup();
    }
}

void ComboWidget::hidePopup()
{
    // The list is closed before the parent hears of it, so its handler finds the box in its final
    // state.
    QComboBox::hidePopup();
    NotifyParent(m_hwnd, CBN_CLOSEUP);
}

PushWidget::PushWidget(HWND h, QWidget* parent) : Routed<QPushButton>(h, parent)
{
    setFocusPolicy(Qt::ClickFocus);
    // Otherwise Qt could make the button the default one when it gets the focus; CreateWidget sets
    // the default from the style alone.
    setAutoDefault(false);
}

SpinWidget::SpinWidget(HWND h, QWidget* parent) : Routed<QWidget>(h, parent), m_repeat(new QTimer(this))
{
    setFocusPolicy(Qt::NoFocus);
    QObject::connect(m_repeat, &QTimer::timeout, this, [this] {
        // Only the first wait is the long one: with the button held, ticks come 400, 500 and 600
        // ms after the press.
        m_repeat->setInterval(kSpinRepeatMs);
        Repeat();
    });
}

// The code goes in the low word with a position of 0, and the handle in lParam tells the parent
// which arrows moved. The window is tested at each call, since the message before may have
// destroyed it.
void SpinWidget::SendScroll(UINT code)
{
    if (IsAlive(m_hwnd) && Rec(m_hwnd)->parent != nullptr) {
        Send(Rec(m_hwnd)->parent, WM_VSCROLL, MAKEWPARAM(static_cast<int>(code), 0), reinterpret_cast<LPARAM>(m_hwnd));
    }
}

void SpinWidget::Press(bool upArrow)
{
    if (m_pressed != 0) {
        return;
    }
    // The state is set and the timer started before the message goes out. A handler that calls
    // Press again is then turned away, and one that calls Release finds a timer to stop.
    m_pressed = upArrow ? 1 : 2;
    update();
    TestHooks* hooks = Hooks();
    if (hooks == nullptr || !hooks->manualTimers) {
        m_repeat->start(kSpinFirstDelayMs);
    }
    SendScroll(upArrow ? SB_LINEUP : SB_LINEDOWN);
}

void SpinWidget::Repeat()
{
    if (m_pressed != 0) {
        SendScroll(m_pressed == 1 ? SB_LINEUP : SB_LINEDOWN);
    }
}

void SpinWidget::Release()
{
    if (m_pressed == 0) {
        return;
    }
    // Cleared before the message is sent, so a second Release from inside the handler, for example
    // through a loss of activation, sends no further SB_ENDSCROLL.
    m_pressed = 0;
    m_repeat->stop();
    update();
    SendScroll(SB_ENDSCROLL);
}

void SpinWidget::Click(bool upArrow)
{
    if (m_pressed != 0) {
        return;
    }
    Press(upArrow);
    Release();
}

void SpinWidget::changeEvent(QEvent* e)
{
    // Tracking ends when the window stops being the active one, and when it is
    // disabled (a modal box opens): the release is then delivered from the
    // message loop, not from inside the change of state.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow()) {
        Release();
    } else if (e->type() == QEvent::EnabledChange && !isEnabled() && m_pressed != 0) {
        // The widget may be deleted before the posted call runs; the QPointer is then null.
        // Release itself does nothing if the arrow was let go in the meantime.
        QPointer<SpinWidget> self(this);
        PostCall([self] {
            if (self != nullptr) {
                self->Release();
            }
        });
    }
    QWidget::changeEvent(e);
}

void SpinWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor face = ToQColor(GetSysColor(COLOR_BTNFACE));
    const QColor light = ToQColor(GetSysColor(COLOR_BTNHIGHLIGHT));
    const QColor shadow = ToQColor(GetSysColor(COLOR_BTNSHADOW));
    const int half = height() / 2;
    // The lower arrow takes the odd pixel: a height of 21 gives 10 and 11. A pressed arrow has its
    // light and dark edges swapped and its triangle moved by one pixel right and down.
    const QRect arrows[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    for (int i = 0; i < 2; ++i) {
        const QRect r = arrows[i];
        const bool down = m_pressed == i + 1;
        p.fillRect(r, face);
        p.setPen(down ? shadow : light);
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom());
        p.setPen(down ? light : Qt::black);
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        const int cx = r.center().x() + (down ? 1 : 0);
        const int cy = r.center().y() + (down ? 1 : 0);
        // A quarter of the shorter side, at least 1. An arrow of 16 by 10 gives 2: the upper
        // triangle runs from cx - 2 to cx + 2 at cy + 1, with its tip at cy - 2.
        const int s = std::max(1, std::min(r.width(), r.height()) / 4);
        QPolygon tri;
        if (i == 0) {
            tri << QPoint(cx - s, cy + s / 2) << QPoint(cx + s, cy + s / 2) << QPoint(cx, cy - s / 2 - 1);
        } else {
            tri << QPoint(cx - s, cy - s / 2) << QPoint(cx + s, cy - s / 2) << QPoint(cx, cy + s / 2 + 1);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(isEnabled() ? Qt::black : shadow);
        p.drawPolygon(tri);
    }
}

// Needs the record from NewHandle with kind, style, text and font already set. Signals are
// connected after the first contents are in, so creating a control sends its parent no
// notifications.
void CreateWidget(HWND h, QWidget* parentArea, const QRect& rect, const std::vector<std::string>& listData)
{
    const bool child = parentArea != nullptr;
    QWidget* w = nullptr;
    switch (Rec(h)->kind) {
    case WindowKind::Frame: {
        auto* frame = new FrameWidget(h, TopLevelFlags(Rec(h)->style, false));
        // Set here so that the general step below, which makes the widget its own client area,
        // leaves the frame's alone.
        Rec(h)->client = frame->Client();
        RegisterWidget(frame->Client(), h);
        w = frame;
        break;
    }
    case WindowKind::Dialog:
    case WindowKind::Generic:
        w = child ? new PlainWidget(h, parentArea)
                  : new PlainWidget(h, nullptr, TopLevelFlags(Rec(h)->style, Rec(h)->kind == WindowKind::Dialog));
        break;
    case WindowKind::Static: w = new LabelWidget(h, parentArea); break;
    case WindowKind::OwnerDraw: w = new PlainWidget(h, parentArea); break;
    case WindowKind::Button: {
        auto* button = new PushWidget(h, parentArea);
        button->setText(ToQString(Rec(h)->text));
        // The low four bits hold one button type as a number, not separate flags, so they are
        // compared as a whole.
        button->setDefault((Rec(h)->style & 0x0F) == BS_DEFPUSHBUTTON);
        QObject::connect(button, &QPushButton::clicked, button, [h] { NotifyParent(h, BN_CLICKED); });
        w = button;
        break;
    }
    case WindowKind::Edit: {
        auto* edit = new EditWidget(h, parentArea);
        edit->setFrame((Rec(h)->style & WS_BORDER) != 0);
        if (!(Rec(h)->style & ES_AUTOHSCROLL)) {
            edit->setValidator(new FitValidator(edit));
        }
        edit->setText(ToQString(Rec(h)->text));
        QObject::connect(edit, &QLineEdit::textChanged, edit, [h] { NotifyParent(h, EN_CHANGE); });
        w = edit;
        break;
    }
    case WindowKind::ComboBox: {
        auto* combo = new ComboWidget(h, parentArea);
        // The window's widget before it is filled: filling it announces the
        // selection, which creates its accessible interface.
        Rec(h)->widget = combo;
        RegisterWidget(combo, h);
        for (const std::string& entry : listData) {
            combo->addItem(ToQString(entry));
        }
        if (Rec(h)->style & CBS_SORT) {
            combo->model()->sort(0);
        }
        // Qt selects the first entry added to an empty box, so the selection is taken back. The
        // activated signal comes only from a choice by the user, so selecting from code sends no
        // CBN_SELCHANGE.
        combo->setCurrentIndex(-1);
        QObject::connect(combo, &QComboBox::activated, combo, [h] { NotifyParent(h, CBN_SELCHANGE); });
        QObject::connect(combo, &QComboBox::currentTextChanged, combo,
                         [h](const QString& text) { SelectionChangedForAccessibility(h, text.toStdString()); });
        w = combo;
        break;
    }
    case WindowKind::ScrollBar: w = new SpinWidget(h, parentArea); break;
    case WindowKind::Desktop: return;
    }
    Rec(h)->widget = w;
    if (Rec(h)->client == nullptr) {
        Rec(h)->client = w;
    }
    RegisterWidget(w, h);
    w->setFont(Rec(h)->font);
    if (Rec(h)->kind == WindowKind::ComboBox) {
        // The closed box is as high as its text needs; the template height is
        // that of the box with its list dropped down.
        const int closed = QFontMetrics(Rec(h)->font).height() + 8;
        auto* combo = static_cast<QComboBox*>(w);
        // With a font height of 16 the closed box is 24 high, and a template height of 120 leaves
        // (120 - 24) / 16 = 6 visible entries. A template no higher than the closed box still
        // gives one.
        combo->setMaxVisibleItems(
            std::max(1, (rect.height() - closed) / std::max(1, QFontMetrics(Rec(h)->font).height())));
        w->setGeometry(rect.x(), rect.y(), rect.width(), closed);
    } else if (child) {
        w->setGeometry(rect);
    } else {
        w->move(rect.topLeft());
        if (Rec(h)->style & WS_THICKFRAME) {
            w->resize(rect.size());
        } else {
            // Without a sizing border the user must not be able to change the size.
            w->setFixedSize(rect.size());
        }
    }
    if (auto* frame = dynamic_cast<FrameWidget*>(w)) {
        // A widget not yet shown gets its resize event only when it is shown; laying out here
        // gives the client area its size at once.
        frame->LayOut();
    }
    if (Rec(h)->style & WS_DISABLED) {
        w->setEnabled(false);
    }
    // A top-level window stays hidden here, even with WS_VISIBLE.
    if (child) {
        w->setVisible((Rec(h)->style & WS_VISIBLE) != 0);
    }
    NameForAccessibility(h);
}

// Setting an edit's text emits textChanged when the text differs, so the parent gets EN_CHANGE
// from inside this call. For a combo box only the record changes, not the selection.
void SetWindowTextCore(HWND h, const std::string& text)
{
    if (!IsAlive(h)) {
        return;
    }
    Rec(h)->text = text;
    QWidget* w = Rec(h)->widget;
    switch (Rec(h)->kind) {
    case WindowKind::Frame:
    case WindowKind::Dialog:
    case WindowKind::Generic:
        if (w != nullptr && w->isWindow()) {
            w->setWindowTitle(ToQString(text));
        }
        InvalidateHandle(h);
        break;
    case WindowKind::Button: static_cast<QPushButton*>(w)->setText(ToQString(text)); break;
    case WindowKind::Edit: static_cast<QLineEdit*>(w)->setText(ToQString(text)); break;
    case WindowKind::Static:
    case WindowKind::OwnerDraw: InvalidateHandle(h); break;
    case WindowKind::ComboBox:
    case WindowKind::ScrollBar:
    case WindowKind::Desktop: break;
    }
    TextChangedForAccessibility(h);
}

std::string WindowTextCore(HWND h)
{
    if (!IsAlive(h)) {
        return {};
    }
    switch (Rec(h)->kind) {
    // The user can change these two without the record hearing of it, so the widget is asked.
    case WindowKind::Edit: return static_cast<QLineEdit*>(Rec(h)->widget.data())->text().toStdString();
    case WindowKind::ComboBox: return static_cast<QComboBox*>(Rec(h)->widget.data())->currentText().toStdString();
    default: return Rec(h)->text;
    }
}

} // namespace classlib::detail
