#include "Accessibility.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <limits>

#include "Platform.h"
#include "Widgets.h"
#include "Window.h"

namespace classlib::detail {

namespace {

bool IsLabel(HWND h)
{
    return IsAlive(h) && h->kind == WindowKind::Static && (h->style & 0x1F) != SS_BLACKFRAME && !h->text.empty();
}

// The label that ends left of the control and overlaps its row; the nearest wins.
HWND LabelOf(HWND h)
{
    if (h->parent == nullptr || h->widget == nullptr) {
        return nullptr;
    }
    const QRect r = h->widget->geometry();
    HWND best = nullptr;
    int bestGap = std::numeric_limits<int>::max();
    for (HWND s : h->parent->children) {
        if (s == h || !IsLabel(s) || s->widget == nullptr) {
            continue;
        }
        const QRect l = s->widget->geometry();
        const bool sameRow = l.top() <= r.bottom() && l.bottom() >= r.top();
        const int gap = r.left() - (l.right() + 1);
        if (sameRow && gap >= 0 && gap < bestGap) {
            best = s;
            bestGap = gap;
        }
    }
    return best;
}

void Announce(HWND h, QAccessible::Event kind)
{
    if (h->widget != nullptr && QAccessible::isActive()) {
        QAccessibleEvent event(h->widget.data(), kind);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace

void NameForAccessibility(HWND h)
{
    if (!IsAlive(h) || h->widget == nullptr) {
        return;
    }
    std::string name;
    if (HWND label = LabelOf(h); label != nullptr && h->kind != WindowKind::Static) {
        name = WithoutMnemonics(label->text);
    } else if (!h->text.empty()) {
        name = WithoutMnemonics(h->text);
    }
    h->widget->setAccessibleName(ToQString(name));
    if (h->kind == WindowKind::ScrollBar) {
        h->widget->setAccessibleDescription(QStringLiteral("spin arrows"));
    }
}

void NameChildrenForAccessibility(HWND parent)
{
    if (!IsAlive(parent)) {
        return;
    }
    for (HWND c : parent->children) {
        NameForAccessibility(c);
    }
    if (parent->widget != nullptr) {
        parent->widget->setAccessibleName(ToQString(parent->text));
    }
}

void TextChangedForAccessibility(HWND h)
{
    if (!IsAlive(h) || h->widget == nullptr) {
        return;
    }
    if (h->kind == WindowKind::Static) {
        h->widget->setAccessibleDescription(ToQString(WithoutMnemonics(h->text)));
    }
    NameForAccessibility(h);
    Announce(h, QAccessible::NameChanged);
}

void DrawnTextForAccessibility(HWND h, const std::string& text)
{
    if (!IsAlive(h) || h->widget == nullptr || h->lastDrawnText == text) {
        return;
    }
    h->lastDrawnText = text;
    h->widget->setAccessibleDescription(ToQString(text));
    if (h->widget->accessibleName().isEmpty()) {
        h->widget->setAccessibleName(ToQString(text));
    }
    Announce(h, QAccessible::DescriptionChanged);
}

std::string AccessibleName(HWND h)
{
    return IsAlive(h) && h->widget != nullptr ? h->widget->accessibleName().toStdString() : std::string();
}

std::string AccessibleValue(HWND h)
{
    if (!IsAlive(h) || h->widget == nullptr) {
        return {};
    }
    switch (h->kind) {
    case WindowKind::Edit:
        return static_cast<QLineEdit*>(h->widget.data())->text().toStdString();
    case WindowKind::ComboBox:
        return static_cast<QComboBox*>(h->widget.data())->currentText().toStdString();
    case WindowKind::Button:
        return WithoutMnemonics(h->text);
    default:
        return h->widget->accessibleDescription().toStdString();
    }
}

} // namespace classlib::detail
