// The accessible interfaces of the class library's own windows, as the
// desktop's accessibility layer (AT-SPI on Linux) reads them. Edits and push
// buttons keep Qt's own interfaces; these serve the rest. Assistive actions are
// carried out from the message loop, as the input they stand for would be, so
// a box that an action opens never holds up the tool that asked for it.
#ifndef CLASSLIB_SRC_ACCESSIBLEWINDOWS_H
#define CLASSLIB_SRC_ACCESSIBLEWINDOWS_H

#include <QAccessibleWidget>
#include <QComboBox>

#include "classlib/Types.h"

namespace classlib::detail {

using AccessibleRelations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// What a window shows (its accessible value) as a read-only text, without a
// caret or selections.
class ShownText : public QAccessibleTextInterface {
public:
    explicit ShownText(HWND h) : m_hwnd(h) {}

    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

protected:
    QString Shown() const;

    HWND m_hwnd; // the window whose value is shown
};

// Statics and owner-drawn buttons. The role follows the window class and the
// role its class gave (AccessibleRole); the value is what the window shows, as
// its description and, for labels and read-outs, as its text. Owner-drawn
// buttons are pressed as the space bar presses them; toggles are checkable.
class DrawnWindowAccessible : public QAccessibleWidget, public ShownText {
public:
    DrawnWindowAccessible(QWidget* w, HWND h);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    AccessibleRelations relations(QAccessible::Relation match) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    using ShownText::text;

    // Whether the window offers its value as text (labels and read-outs).
    bool HasText() const;

private:
    bool IsPressable() const;
};

// A drop-down list named by its label (Qt's own names it by its selection on
// this platform), its selection as its value (description and text), the
// dropped-down list its child.
class ComboAccessible : public QAccessibleWidget, public ShownText {
public:
    ComboAccessible(QComboBox* combo, HWND h);

    void* interface_cast(QAccessible::InterfaceType type) override;
    using ShownText::text;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QComboBox* Combo() const;
};

// Spin arrows: increase and decrease are one click on the upper or the lower
// arrow, press and release (which commits), as the mouse gives it.
class SpinAccessible : public QAccessibleWidget {
public:
    SpinAccessible(QWidget* w, HWND h);

    AccessibleRelations relations(QAccessible::Relation match) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    HWND m_hwnd;
};

} // namespace classlib::detail

#endif
