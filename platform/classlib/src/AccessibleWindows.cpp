/*
 * Answers what assistive tools ask about statics, owner-drawn buttons, drop-down lists and spin
 * arrows, and carries out the actions they request. The answers are worked out on demand from the
 * window's record or its Qt widget, so nothing is cached here. For drawn windows the role, text,
 * state and actions all follow from the role their class gave and from whether they are
 * owner-drawn. Each doAction checks the action's name, posts the work and returns before it is
 * done; the posted calls hold a handle or a guarded pointer, not the interface.
 */
#include "AccessibleWindows.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPointer>

#include <algorithm>

#include "Accessibility.h"
#include "Platform.h"
#include "Widgets.h"
#include "Window.h"

namespace classlib::detail {

namespace {

// False for a window that is gone, so callers need no check of their own before asking.
bool IsOwnerDrawn(HWND h) { return IsAlive(h) && Rec(h)->kind == WindowKind::OwnerDraw; }

// A window that is gone counts as Default, so a result other than Default also proves that the
// record can be read.
AccessibleRole RoleGiven(HWND h) { return IsAlive(h) ? Rec(h)->accessibleRole : AccessibleRole::Default; }

// The label that names `h`, as the relation a tool reads.
void AddLabelRelation(AccessibleRelations& relations, HWND h)
{
    HWND label = LabelOf(h);
    if (label == nullptr || Rec(label)->widget == nullptr) {
        return;
    }
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Rec(label)->widget.data())) {
        relations.append({iface, QAccessible::Label});
    }
}

} // namespace

// ---------------------------------------------------------------- shown text

void ShownText::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

// A negative or too large end means the end of the text. With "12.5" shown, (1, -1) gives "2.5",
// and (9, 2) gives an empty string because the start is pulled back to 2.
QString ShownText::text(int startOffset, int endOffset) const
{
    const QString shown = Shown();
    if (endOffset < 0 || endOffset > shown.size()) {
        endOffset = static_cast<int>(shown.size());
    }
    // The end must be settled first: it is the upper limit here, and std::clamp needs a limit that
    // is not below 0.
    startOffset = std::clamp(startOffset, 0, endOffset);
    return shown.mid(startOffset, endOffset - startOffset);
}

int ShownText::characterCount() const { return static_cast<int>(Shown().size()); }

// Reports an empty range at the offset and no attributes, as the text carries no formatting.
QString ShownText::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

QString ShownText::Shown() const { return IsAlive(m_hwnd) ? ToQString(Rec(m_hwnd)->accessibleValue) : QString(); }

// ---------------------------------------------------------------- drawn windows

DrawnWindowAccessible::DrawnWindowAccessible(QWidget* w, HWND h) : QAccessibleWidget(w), ShownText(h) {}

// The result is a bare void pointer, so the cast to the text base has to happen here: with two
// base classes that part of the object lies at its own address. Null hides the text from tools
// although the class inherits the interface.
void* DrawnWindowAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        return HasText() ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::Role DrawnWindowAccessible::role() const
{
    if (!IsAlive(m_hwnd)) {
        return QAccessible::NoRole;
    }
    const bool ownerDrawn = IsOwnerDrawn(m_hwnd);
    switch (RoleGiven(m_hwnd)) {
    // The platform's bridge has no toggle-button role: a checkable two-state
    // button is a check box to it, as Qt's own toggle buttons are.
    case AccessibleRole::ToggleButton: return QAccessible::CheckBox;
    // An owner-drawn read-out stays a button so that it can still be pressed; HasText then lets it
    // offer its text as well.
    case AccessibleRole::Readout: return ownerDrawn ? QAccessible::Button : QAccessible::StaticText;
    case AccessibleRole::Indicator: return QAccessible::StaticText;
    case AccessibleRole::Picture: return QAccessible::Graphic;
    case AccessibleRole::Default: break;
    }
    if (ownerDrawn) {
        return QAccessible::Button;
    }
    // The low five bits of a static's style hold its type; the mask keeps other style bits from
    // spoiling the comparison.
    return (Rec(m_hwnd)->style & 0x1F) == SS_ICON ? QAccessible::Graphic : QAccessible::StaticText;
}

QAccessible::State DrawnWindowAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    if (IsPressable()) {
        s.focusable = true;
    }
    // Reading the record is safe without another check, since a window that is gone never has this
    // role.
    if (RoleGiven(m_hwnd) == AccessibleRole::ToggleButton) {
        s.checkable = true;
        s.checked = Rec(m_hwnd)->accessiblyChecked;
    }
    return s;
}

QString DrawnWindowAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) {
        return Shown();
    }
    return QAccessibleWidget::text(t);
}

AccessibleRelations DrawnWindowAccessible::relations(QAccessible::Relation match) const
{
    AccessibleRelations relations = QAccessibleWidget::relations(match);
    auto* label = qobject_cast<QLabel*>(widget());
    // The relation is read from the QLabel's buddy, so it appears only on a label that was tied to
    // a control. The match is a set of flags, hence the bit test.
    if ((match & QAccessible::Labelled) && label != nullptr && label->buddy() != nullptr) {
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label->buddy())) {
            relations.append({iface, QAccessible::Labelled});
        }
    }
    return relations;
}

// Toggle and press are two names for the same click; doAction does not tell them apart.
QStringList DrawnWindowAccessible::actionNames() const
{
    if (!IsPressable()) {
        return {};
    }
    if (RoleGiven(m_hwnd) == AccessibleRole::ToggleButton) {
        return {pressAction(), toggleAction()};
    }
    return {pressAction()};
}

void DrawnWindowAccessible::doAction(const QString& actionName)
{
    if (IsPressable() && actionNames().contains(actionName)) {
        // The handle is copied because the posted call may run after this interface has been
        // destroyed.
        const HWND h = m_hwnd;
        PostCall([h] { ClickOwnerDrawn(h); });
    }
}

// Decides whether interface_cast hands out the text interface. Pictures, icons and ordinary
// buttons have none.
bool DrawnWindowAccessible::HasText() const
{
    const QAccessible::Role r = role();
    return r == QAccessible::StaticText || (r == QAccessible::Button && RoleGiven(m_hwnd) == AccessibleRole::Readout);
}

bool DrawnWindowAccessible::IsPressable() const
{
    const AccessibleRole given = RoleGiven(m_hwnd);
    return IsOwnerDrawn(m_hwnd) && given != AccessibleRole::Indicator && given != AccessibleRole::Picture;
}

// ---------------------------------------------------------------- lists

ComboAccessible::ComboAccessible(QComboBox* combo, HWND h)
    : QAccessibleWidget(combo, QAccessible::ComboBox), ShownText(h)
{
}

void* ComboAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

// The cast relies on the constructor, which accepts nothing but a QComboBox.
QComboBox* ComboAccessible::Combo() const { return static_cast<QComboBox*>(widget()); }

QString ComboAccessible::text(QAccessible::Text t) const
{
    // The value is read from the combo itself, whereas the text interface shows the value stored
    // in the window's record.
    if (t == QAccessible::Value) {
        return Combo()->currentText();
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State ComboAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = Combo()->view()->isVisible();
    s.collapsed = !s.expanded;
    return s;
}

// The one child is the list's view, whether dropped down or not; child and indexOfChild must agree
// with this count.
int ComboAccessible::childCount() const { return 1; }

QAccessibleInterface* ComboAccessible::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(Combo()->view()) : nullptr;
}

int ComboAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Compares the underlying objects, not the interface pointers; a null or foreign child gives
    // -1.
    return child != nullptr && child->object() == Combo()->view() ? 0 : -1;
}

QStringList ComboAccessible::actionNames() const { return {showMenuAction(), pressAction()}; }

void ComboAccessible::doAction(const QString& actionName)
{
    if (!actionNames().contains(actionName)) {
        return;
    }
    // The guarded pointer turns null if the combo is destroyed before the posted call runs.
    QPointer<QComboBox> combo(Combo());
    PostCall([combo] {
        if (combo == nullptr) {
            return;
        }
        // Both actions toggle the list, and its state is read when the call runs: two requests
        // queued while it is closed open it and then close it.
        if (combo->view()->isVisible()) {
            combo->hidePopup();
        } else {
            combo->showPopup(); // refused while the list does not take input
        }
    });
}

// ---------------------------------------------------------------- spin arrows

SpinAccessible::SpinAccessible(QWidget* w, HWND h) : QAccessibleWidget(w, QAccessible::ScrollBar), m_hwnd(h) {}

AccessibleRelations SpinAccessible::relations(QAccessible::Relation match) const
{
    AccessibleRelations relations = QAccessibleWidget::relations(match);
    if (match & QAccessible::Label) {
        AddLabelRelation(relations, m_hwnd);
    }
    return relations;
}

QStringList SpinAccessible::actionNames() const { return {increaseAction(), decreaseAction()}; }

void SpinAccessible::doAction(const QString& actionName)
{
    // With other names turned away here, a false `upper` below can only mean decrease.
    if (actionName != increaseAction() && actionName != decreaseAction()) {
        return;
    }
    const HWND h = m_hwnd;
    const bool upper = actionName == increaseAction();
    PostCall([h, upper] {
        // Tested when the call runs, as the window may have been disabled since the request. The
        // cast below needs a handle that belongs to a SpinWidget.
        if (AcceptsInput(h)) {
            static_cast<SpinWidget*>(Rec(h)->widget.data())->Click(upper);
        }
    });
}

} // namespace classlib::detail
