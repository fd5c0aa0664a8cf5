/*
 * Presents the library's windows to assistive tools through Qt, and reads them back the way such a
 * tool would. A factory supplies interfaces for the window kinds that Qt's own do not serve, while
 * the setters and change notices store names, values, roles and check marks in the window record
 * and pass them on to the widget. NameForAccessibility works out the name and ShowValue publishes
 * the value; most changes end in one of these. The reading and pressing functions query the Qt
 * interface instead of the record. Functions taking a window handle accept a dead one and then do
 * nothing or return an empty result.
 */
#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QWidget>

#include <limits>

#include "AccessibleWindows.h"
#include "MenuImpl.h"
#include "Platform.h"
#include "Widgets.h"
#include "Window.h"

namespace classlib::detail {

namespace {

// A static that can name a neighbour: it has text, is no black frame and keeps the default role.
// The type is masked and compared whole, because SS_BLACKFRAME (7) shares bits with SS_CENTER (1).
// A static marked as a read-out is excluded, being itself something to name.
bool IsLabel(HWND h)
{
    return IsAlive(h) && Rec(h)->kind == WindowKind::Static && (Rec(h)->style & 0x1F) != SS_BLACKFRAME &&
           Rec(h)->accessibleRole == AccessibleRole::Default && !Rec(h)->text.empty();
}

// Controls that take their name from a label: inputs and read-outs. A push
// button with a caption of its own is named by it.
bool IsNamedByLabel(HWND h)
{
    // Reads the record without a check, so the handle must be alive. The answer for a static
    // depends on its role and for a button on its text, so naming has to run again when either
    // changes.
    switch (Rec(h)->kind) {
    case WindowKind::Edit:
    case WindowKind::ComboBox:
    case WindowKind::OwnerDraw:
    case WindowKind::ScrollBar: return true;
    case WindowKind::Static: return Rec(h)->accessibleRole == AccessibleRole::Readout;
    case WindowKind::Button: return Rec(h)->text.empty();
    default: return false;
    }
}

// The label is tied to the one control it names (its buddy); the spin arrows
// beside an edit share the edit's label without being its buddy.
void TieToLabel(HWND h)
{
    if (!IsNamedByLabel(h) || Rec(h)->kind == WindowKind::ScrollBar) {
        return;
    }
    HWND label = LabelOf(h);
    auto* labelWidget = label != nullptr ? qobject_cast<QLabel*>(Rec(label)->widget.data()) : nullptr;
    // The first control to claim a label keeps it. A static whose widget is no QLabel still lends
    // its text as a name, but no tie is made.
    if (labelWidget != nullptr && labelWidget->buddy() == nullptr) {
        labelWidget->setBuddy(Rec(h)->widget.data());
    }
}

// Returning null hands the widget on to Qt's own interfaces. An interface made here belongs to Qt
// afterwards.
QAccessibleInterface* AccessibleFactory(const QString&, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (w == nullptr) {
        return nullptr;
    }
    HWND h = HandleOfWidget(w);
    // A widget that is neither the window's outer widget nor its client area is left to Qt, even
    // if a handle is found for it.
    if (!IsAlive(h) || (Rec(h)->widget != w && Rec(h)->client != w)) {
        return nullptr;
    }
    // A window can have an outer widget and a separate client widget. Combo boxes and dialogs
    // answer for the outer one alone, which keeps them from appearing twice and makes the cast to
    // QComboBox below hold.
    const bool whole = Rec(h)->widget == w;
    switch (Rec(h)->kind) {
    case WindowKind::OwnerDraw:
    case WindowKind::Static: return new DrawnWindowAccessible(w, h);
    case WindowKind::ComboBox: return whole ? new ComboAccessible(static_cast<QComboBox*>(w), h) : nullptr;
    case WindowKind::ScrollBar: return new SpinAccessible(w, h);
    case WindowKind::Dialog: return whole ? new QAccessibleWidget(w, QAccessible::Dialog) : nullptr;
    default: return nullptr; // Qt's own interfaces serve its edits and push buttons
    }
}

// The interface of `object` among the descendants of `root`, as a tool walking
// the tree finds it.
QAccessibleInterface* FindDescendant(QAccessibleInterface* root, const QObject* object, int depth)
{
    // A depth of 0 still looks at the direct children; the search ends below that. The limit keeps
    // the walk out of deep trees.
    if (root == nullptr || depth < 0) {
        return nullptr;
    }
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child == nullptr) {
            continue;
        }
        if (child->object() == object) {
            return child;
        }
        if (QAccessibleInterface* found = FindDescendant(child, object, depth - 1)) {
            return found;
        }
    }
    return nullptr;
}

// A menu item as the menu bar's accessible tree shows it: bar, popup item, its
// menu, the item.
QAccessibleInterface* InterfaceOfMenuItem(HWND frame, UINT commandId)
{
    if (!IsAlive(frame) || !Rec(frame)->menu) {
        return nullptr;
    }
    auto* widget = dynamic_cast<FrameWidget*>(Rec(frame)->widget.data());
    QAction* action = FindMenuAction(Rec(frame)->menu.get(), commandId);
    if (widget == nullptr || action == nullptr) {
        return nullptr;
    }
    // From the bar, the popup item is found at depth 3, its menu at 2 and the item itself at 1, so
    // the limit leaves one level to spare.
    constexpr int kMenuDepth = 3;
    return FindDescendant(QAccessible::queryAccessibleInterface(widget->MenuBar()), action, kMenuDepth);
}

bool IsSensitive(QAccessibleInterface* iface) { return iface != nullptr && !iface->state().disabled; }

bool Act(QAccessibleInterface* iface, const QString& action)
{
    QAccessibleActionInterface* actions = iface != nullptr ? iface->actionInterface() : nullptr;
    if (actions == nullptr) {
        return false;
    }
    // Asked before acting, because the action may close the window and take the interface with it;
    // nothing touches the interface after doAction. The action is tried even when it is not
    // offered, and the result tells just whether it was.
    const bool offered = actions->actionNames().contains(action);
    actions->doAction(action);
    return offered;
}

void Announce(HWND h, QAccessible::Event kind)
{
    // Needs a live handle. Without an active accessibility client no event is built.
    if (Rec(h)->widget != nullptr && QAccessible::isActive()) {
        QAccessibleEvent event(Rec(h)->widget.data(), kind);
        QAccessible::updateAccessibility(&event);
    }
}

// The window's value becomes `value`: its description, and its text where it
// offers one; both changes are announced.
void ShowValue(HWND h, const std::string& value)
{
    WindowRecord& record = *Rec(h);
    // An unchanged value ends here, so repeated painting of the same text does not flood the tools
    // with events.
    if (record.accessibleValue == value || record.widget == nullptr) {
        return;
    }
    // Taken before the record is overwritten, since the text event must carry both the old and the
    // new text.
    const QString before = ToQString(record.accessibleValue);
    record.accessibleValue = value;
    record.widget->setAccessibleDescription(ToQString(value));
    Announce(h, QAccessible::DescriptionChanged);
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(record.widget.data());
    if (iface != nullptr && iface->textInterface() != nullptr) {
        // Position 0 with the two full strings reports the whole text as replaced, rather than the
        // part that differs.
        QAccessibleTextUpdateEvent event(record.widget.data(), 0, before, ToQString(value));
        QAccessible::updateAccessibility(&event);
    }
}

QAccessibleInterface* InterfaceOf(HWND h)
{
    return IsAlive(h) && Rec(h)->widget != nullptr ? QAccessible::queryAccessibleInterface(Rec(h)->widget.data())
                                                   : nullptr;
}

} // namespace

void InstallAccessibility()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(AccessibleFactory);
        installed = true;
    }
}

// Picks, among the sibling labels in the same row, the one whose right edge is nearest the
// control. For a control from x 100 to 199, labels ending at 60 and 95 yield the second. Siblings
// share a parent, so their geometries compare directly.
HWND LabelOf(HWND h)
{
    if (!IsAlive(h) || Rec(h)->parent == nullptr || Rec(h)->widget == nullptr) {
        return nullptr;
    }
    const QRect r = Rec(h)->widget->geometry();
    HWND best = nullptr;
    int bestRight = std::numeric_limits<int>::min();
    for (HWND s : Rec(Rec(h)->parent)->children) {
        if (s == h || !IsLabel(s) || Rec(s)->widget == nullptr) {
            continue;
        }
        const QRect l = Rec(s)->widget->geometry();
        // Any vertical overlap counts: a label over rows 12 to 24 is in the row of an edit over 20
        // to 40.
        const bool sameRow = l.top() <= r.bottom() && l.bottom() >= r.top();
        // Dialog units round to pixels: a label may end a pixel inside its control.
        const bool leftOfIt = l.left() < r.left() && l.right() < r.center().x();
        // With equal right edges the earlier child wins, as the comparison is strict.
        if (sameRow && leftOfIt && l.right() > bestRight) {
            best = s;
            bestRight = l.right();
        }
    }
    return best;
}

// Tries the name set by the program, then the label's text, or the window's own text if no label
// is found, and last the value shown. An edit with a label is thus never named by its contents.
void NameForAccessibility(HWND h)
{
    if (!IsAlive(h) || Rec(h)->widget == nullptr) {
        return;
    }
    std::string name = Rec(h)->accessibleName;
    if (name.empty()) {
        HWND label = IsNamedByLabel(h) ? LabelOf(h) : nullptr;
        name = WithoutMnemonics(label != nullptr ? Rec(label)->text : Rec(h)->text);
    }
    // A window with another role, such as a read-out, stays unnamed here rather than having its
    // changing value read as its name.
    if (name.empty() && Rec(h)->accessibleRole == AccessibleRole::Default) {
        name = Rec(h)->accessibleValue; // a box without a label or text is named by what it shows
    }
    Rec(h)->widget->setAccessibleName(ToQString(name));
    TieToLabel(h);
    if (Rec(h)->kind == WindowKind::ScrollBar) {
        // The arrows carry the same name as the edit beside them; the description tells the two
        // apart.
        Rec(h)->widget->setAccessibleDescription(QStringLiteral("spin arrows"));
    }
}

// Run it once the children exist and are placed, because each control looks for its label among
// its siblings' positions. It covers direct children, not deeper ones.
void NameChildrenForAccessibility(HWND parent)
{
    if (!IsAlive(parent)) {
        return;
    }
    for (HWND c : Rec(parent)->children) {
        NameForAccessibility(c);
    }
    if (Rec(parent)->widget != nullptr) {
        Rec(parent)->widget->setAccessibleName(ToQString(Rec(parent)->text));
    }
}

void TextChangedForAccessibility(HWND h)
{
    if (!IsAlive(h) || Rec(h)->widget == nullptr) {
        return;
    }
    // The value goes first, since naming may fall back on it. A value set by the program is not
    // replaced by the text.
    if (Rec(h)->kind == WindowKind::Static && !Rec(h)->accessibleValueGiven) {
        ShowValue(h, WithoutMnemonics(Rec(h)->text));
    }
    NameForAccessibility(h);
}

void DrawnTextForAccessibility(HWND h, const std::string& text)
{
    if (!IsAlive(h) || Rec(h)->widget == nullptr || Rec(h)->accessibleValueGiven || Rec(h)->accessibleValue == text) {
        return;
    }
    // Worked out before ShowValue changes the stored value. A box named "5" because it shows 5 is
    // renamed when it draws 6, while one named by its label keeps that name.
    const bool namedByValue = Rec(h)->widget->accessibleName().isEmpty() ||
                              Rec(h)->widget->accessibleName() == ToQString(Rec(h)->accessibleValue);
    ShowValue(h, text);
    if (namedByValue && Rec(h)->accessibleName.empty() && Rec(h)->accessibleRole == AccessibleRole::Default) {
        NameForAccessibility(h);
    }
}

void SelectionChangedForAccessibility(HWND h, const std::string& text)
{
    if (IsAlive(h)) {
        // ShowValue itself deals with an unchanged text and a missing widget.
        ShowValue(h, text);
    }
}

void SetAccessibleRoleOf(HWND h, AccessibleRole role)
{
    if (IsAlive(h)) {
        // Stored before naming, which reads the role to decide on the label and on the fallback to
        // the value.
        Rec(h)->accessibleRole = role;
        NameForAccessibility(h);
    }
}

void SetAccessibleNameOf(HWND h, const std::string& name)
{
    if (IsAlive(h)) {
        // An empty name withdraws the program's choice, and the label or text is used again.
        Rec(h)->accessibleName = name;
        NameForAccessibility(h);
    }
}

void SetAccessibleValueOf(HWND h, const std::string& value)
{
    if (IsAlive(h)) {
        // From now on text changes and drawn text leave the value alone.
        Rec(h)->accessibleValueGiven = true;
        ShowValue(h, value);
    }
}

void SetAccessibleCheckedOf(HWND h, bool checked)
{
    if (!IsAlive(h) || Rec(h)->accessiblyChecked == checked) {
        return;
    }
    Rec(h)->accessiblyChecked = checked;
    if (Rec(h)->widget != nullptr && QAccessible::isActive()) {
        QAccessible::State changed;
        // Marks which state changed, not its new setting, so it is true when the check mark is
        // removed as well.
        changed.checked = true;
        QAccessibleStateChangeEvent event(Rec(h)->widget.data(), changed);
        QAccessible::updateAccessibility(&event);
    }
}

std::string AccessibleName(HWND h)
{
    QAccessibleInterface* iface = InterfaceOf(h);
    return iface != nullptr ? iface->text(QAccessible::Name).toStdString() : std::string();
}

std::string AccessibleValue(HWND h)
{
    QAccessibleInterface* iface = InterfaceOf(h);
    if (iface == nullptr) {
        return {};
    }
    // A push button's value is its caption.
    const QAccessible::Text t = Rec(h)->kind == WindowKind::Button ? QAccessible::Name : QAccessible::Value;
    return iface->text(t).toStdString();
}

std::string AccessibleRoleName(HWND h)
{
    QAccessibleInterface* iface = InterfaceOf(h);
    if (iface == nullptr) {
        return {};
    }
    // Turns Qt's roles into the fixed words that callers compare; a role not listed becomes
    // "other".
    switch (iface->role()) {
    case QAccessible::PushButton: return "button";
    case QAccessible::CheckBox: return "toggle button";
    case QAccessible::StaticText: return "label";
    case QAccessible::Graphic: return "image";
    case QAccessible::EditableText: return "edit";
    case QAccessible::ComboBox: return "list";
    case QAccessible::ScrollBar: return "scroll bar";
    case QAccessible::Dialog: return "dialog";
    default: return "other";
    }
}

std::string AccessibleLabel(HWND h)
{
    QAccessibleInterface* iface = InterfaceOf(h);
    if (iface == nullptr) {
        return {};
    }
    // Follows the relation to the label, not the name copied from it, so a control that merely
    // shares a label's text may return an empty string. With several labels the first is used.
    const auto labels = iface->relations(QAccessible::Label);
    return labels.isEmpty() ? std::string() : labels.first().first->text(QAccessible::Name).toStdString();
}

bool AccessiblyChecked(HWND h)
{
    QAccessibleInterface* iface = InterfaceOf(h);
    // A checked state counts only on something that can be checked.
    return iface != nullptr && iface->state().checkable && iface->state().checked;
}

std::vector<std::string> AccessibleActions(HWND h)
{
    QAccessibleInterface* iface = InterfaceOf(h);
    std::vector<std::string> names;
    if (iface != nullptr && iface->actionInterface() != nullptr) {
        for (const QString& name : iface->actionInterface()->actionNames()) {
            names.push_back(name.toStdString());
        }
    }
    return names;
}

bool AccessiblyEnabled(HWND h) { return IsSensitive(InterfaceOf(h)); }

bool MenuItemAccessiblyEnabled(HWND frame, UINT commandId)
{
    return IsSensitive(InterfaceOfMenuItem(frame, commandId));
}

bool PressAccessibly(HWND h) { return Act(InterfaceOf(h), QAccessibleActionInterface::pressAction()); }

// The name must match one listed by AccessibleActions exactly, including case, to count as
// offered.
bool DoAccessibleAction(HWND h, const std::string& action) { return Act(InterfaceOf(h), ToQString(action)); }

// False can mean that the item was not found or that it does not offer pressing; in the second
// case the press was still tried.
bool PressMenuItemAccessibly(HWND frame, UINT commandId)
{
    return Act(InterfaceOfMenuItem(frame, commandId), QAccessibleActionInterface::pressAction());
}

} // namespace classlib::detail
