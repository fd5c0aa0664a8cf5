#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QWidget>

#include <limits>

#include "MenuImpl.h"
#include "Platform.h"
#include "Widgets.h"
#include "Window.h"

namespace classlib::detail {

namespace {

bool IsLabel(HWND h)
{
    return IsAlive(h) && Rec(h)->kind == WindowKind::Static && (Rec(h)->style & 0x1F) != SS_BLACKFRAME &&
           !Rec(h)->text.empty();
}

// The label that ends left of the control and overlaps its row; the nearest wins.
HWND LabelOf(HWND h)
{
    if (Rec(h)->parent == nullptr || Rec(h)->widget == nullptr) {
        return nullptr;
    }
    const QRect r = Rec(h)->widget->geometry();
    HWND best = nullptr;
    int bestGap = std::numeric_limits<int>::max();
    for (HWND s : Rec(Rec(h)->parent)->children) {
        if (s == h || !IsLabel(s) || Rec(s)->widget == nullptr) {
            continue;
        }
        const QRect l = Rec(s)->widget->geometry();
        const bool sameRow = l.top() <= r.bottom() && l.bottom() >= r.top();
        const int gap = r.left() - (l.right() + 1);
        if (sameRow && gap >= 0 && gap < bestGap) {
            best = s;
            bestGap = gap;
        }
    }
    return best;
}

// Windows that draw themselves: a role of their kind, and the text last drawn
// into them as their value.
class DrawnWindowAccessible : public QAccessibleWidget {
public:
    DrawnWindowAccessible(QWidget* w, QAccessible::Role role, HWND h) : QAccessibleWidget(w, role), m_hwnd(h) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value && IsAlive(m_hwnd)) {
            return ToQString(Rec(m_hwnd)->lastDrawnText);
        }
        return QAccessibleWidget::text(t);
    }

private:
    HWND m_hwnd;
};

QAccessibleInterface* AccessibleFactory(const QString&, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (w == nullptr) {
        return nullptr;
    }
    HWND h = HandleOfWidget(w);
    if (!IsAlive(h) || (Rec(h)->widget != w && Rec(h)->client != w)) {
        return nullptr;
    }
    switch (Rec(h)->kind) {
    case WindowKind::OwnerDraw: return new DrawnWindowAccessible(w, QAccessible::Button, h);
    case WindowKind::Static: return new DrawnWindowAccessible(w, QAccessible::StaticText, h);
    case WindowKind::ScrollBar: return new QAccessibleWidget(w, QAccessible::ScrollBar);
    case WindowKind::Dialog: return Rec(h)->widget == w ? new QAccessibleWidget(w, QAccessible::Dialog) : nullptr;
    default: return nullptr; // Qt's own interfaces serve its controls
    }
}

QAccessibleInterface* InterfaceOfWindow(HWND h)
{
    return IsAlive(h) && Rec(h)->widget != nullptr ? QAccessible::queryAccessibleInterface(Rec(h)->widget.data())
                                                   : nullptr;
}

// The interface of `object` among the descendants of `root`, as a tool walking
// the tree finds it.
QAccessibleInterface* FindDescendant(QAccessibleInterface* root, const QObject* object, int depth)
{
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
    constexpr int kMenuDepth = 3;
    return FindDescendant(QAccessible::queryAccessibleInterface(widget->MenuBar()), action, kMenuDepth);
}

bool IsSensitive(QAccessibleInterface* iface) { return iface != nullptr && !iface->state().disabled; }

bool Press(QAccessibleInterface* iface)
{
    QAccessibleActionInterface* actions = iface != nullptr ? iface->actionInterface() : nullptr;
    if (actions == nullptr) {
        return false;
    }
    const QString press = QAccessibleActionInterface::pressAction();
    const bool offered = actions->actionNames().contains(press);
    actions->doAction(press);
    return offered;
}

void Announce(HWND h, QAccessible::Event kind)
{
    if (Rec(h)->widget != nullptr && QAccessible::isActive()) {
        QAccessibleEvent event(Rec(h)->widget.data(), kind);
        QAccessible::updateAccessibility(&event);
    }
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

void NameForAccessibility(HWND h)
{
    if (!IsAlive(h) || Rec(h)->widget == nullptr) {
        return;
    }
    std::string name;
    if (HWND label = LabelOf(h); label != nullptr && Rec(h)->kind != WindowKind::Static) {
        name = WithoutMnemonics(Rec(label)->text);
    } else if (!Rec(h)->text.empty()) {
        name = WithoutMnemonics(Rec(h)->text);
    }
    Rec(h)->widget->setAccessibleName(ToQString(name));
    if (Rec(h)->kind == WindowKind::ScrollBar) {
        Rec(h)->widget->setAccessibleDescription(QStringLiteral("spin arrows"));
    }
}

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
    if (Rec(h)->kind == WindowKind::Static) {
        Rec(h)->widget->setAccessibleDescription(ToQString(WithoutMnemonics(Rec(h)->text)));
    }
    NameForAccessibility(h);
    Announce(h, QAccessible::NameChanged);
}

void DrawnTextForAccessibility(HWND h, const std::string& text)
{
    if (!IsAlive(h) || Rec(h)->widget == nullptr || Rec(h)->lastDrawnText == text) {
        return;
    }
    Rec(h)->lastDrawnText = text;
    Rec(h)->widget->setAccessibleDescription(ToQString(text));
    Announce(h, QAccessible::DescriptionChanged);
    if (Rec(h)->widget->accessibleName().isEmpty() ||
        Rec(h)->widget->accessibleName() == Rec(h)->widget->accessibleDescription()) {
        Rec(h)->widget->setAccessibleName(ToQString(text)); // a read-out without a label is named by what it shows
        Announce(h, QAccessible::NameChanged);
    }
}

std::string AccessibleName(HWND h)
{
    if (!IsAlive(h) || Rec(h)->widget == nullptr) {
        return {};
    }
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Rec(h)->widget.data());
    return iface != nullptr ? iface->text(QAccessible::Name).toStdString() : std::string();
}

std::string AccessibleValue(HWND h)
{
    if (!IsAlive(h) || Rec(h)->widget == nullptr) {
        return {};
    }
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Rec(h)->widget.data());
    if (iface == nullptr) {
        return {};
    }
    // A push button's value is its caption.
    const QAccessible::Text t = Rec(h)->kind == WindowKind::Button ? QAccessible::Name : QAccessible::Value;
    return iface->text(t).toStdString();
}

std::string AccessibleRole(HWND h)
{
    if (!IsAlive(h) || Rec(h)->widget == nullptr) {
        return {};
    }
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Rec(h)->widget.data());
    if (iface == nullptr) {
        return {};
    }
    switch (iface->role()) {
    case QAccessible::PushButton: return "button";
    case QAccessible::StaticText: return "label";
    case QAccessible::EditableText: return "edit";
    case QAccessible::ComboBox: return "list";
    case QAccessible::ScrollBar: return "scroll bar";
    case QAccessible::Dialog: return "dialog";
    default: return "other";
    }
}

bool AccessiblyEnabled(HWND h) { return IsSensitive(InterfaceOfWindow(h)); }

bool MenuItemAccessiblyEnabled(HWND frame, UINT commandId)
{
    return IsSensitive(InterfaceOfMenuItem(frame, commandId));
}

bool PressAccessibly(HWND h) { return Press(InterfaceOfWindow(h)); }

bool PressMenuItemAccessibly(HWND frame, UINT commandId) { return Press(InterfaceOfMenuItem(frame, commandId)); }

} // namespace classlib::detail
