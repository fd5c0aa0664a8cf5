/*
 * Gives the control classes their operations by reading and changing the Qt widget behind the
 * window handle. The selection, items and text limit stay in that widget, so these methods keep no
 * copy. Nearly all access goes through WidgetOf, and a dead handle or a widget of another type
 * leads to a fallback result instead of a failure. Owner-drawn buttons differ: their pushed state
 * is in the window record and changes through SetButtonPushed, which also redraws them.
 */
#include "classlib/Controls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "Platform.h"
#include "Widgets.h"
#include "Window.h"

using namespace classlib::detail;

namespace {

// Null for a dead handle, a missing widget or a widget of another type, so callers need only one
// test.
template <class W>
W* WidgetOf(HWND h)
{
    return IsAlive(h) ? dynamic_cast<W*>(Rec(h)->widget.data()) : nullptr;
}

constexpr UINT BST_PUSHED = 0x0004;
constexpr UINT BST_FOCUS = 0x0008;

} // namespace

IMPLEMENT_DYNAMIC(CStatic, CWnd)
CStatic::CStatic() = default;

IMPLEMENT_DYNAMIC(CButton, CWnd)
CButton::CButton() = default;

UINT CButton::GetState() const
{
    if (!IsAlive(m_hWnd) || Rec(m_hWnd)->widget == nullptr) {
        return 0;
    }
    bool pushed = Rec(m_hWnd)->pushed;
    // The record's flag serves owner-drawn buttons; a real push button keeps its own state in Qt,
    // which takes precedence.
    if (auto* button = WidgetOf<QPushButton>(m_hWnd)) {
        pushed = button->isDown();
    }
    return (pushed ? BST_PUSHED : 0) | (Rec(m_hWnd)->widget->hasFocus() ? BST_FOCUS : 0);
}

void CButton::SetState(BOOL highlight)
{
    if (auto* button = WidgetOf<QPushButton>(m_hWnd)) {
        button->setDown(highlight != FALSE);
    } else if (IsAlive(m_hWnd) && Rec(m_hWnd)->kind == WindowKind::OwnerDraw) {
        SetButtonPushed(m_hWnd, highlight != FALSE);
    }
}

IMPLEMENT_DYNAMIC(CEdit, CWnd)
CEdit::CEdit() = default;

void CEdit::LimitText(int maxChars)
{
    if (auto* edit = WidgetOf<QLineEdit>(m_hWnd)) {
        // Zero or less lifts the limit to 32767, the usual maximum of a QLineEdit.
        edit->setMaxLength(maxChars > 0 ? maxChars : 32767);
    }
}

IMPLEMENT_DYNAMIC(CComboBox, CWnd)
CComboBox::CComboBox() = default;

int CComboBox::AddString(const std::string& text)
{
    auto* combo = WidgetOf<QComboBox>(m_hWnd);
    if (combo == nullptr) {
        return CB_ERR;
    }
    const QString item = ToQString(text);
    int index = combo->count();
    if (Rec(m_hWnd)->style & CBS_SORT) {
        index = 0;
        // Steps past equal items too, so a duplicate lands after the existing one: "pear" added to
        // "apple", "Pear", "zoo" gets index 2. This relies on the items already being in order.
        while (index < combo->count() && QString::compare(combo->itemText(index), item, Qt::CaseInsensitive) <= 0) {
            ++index;
        }
    }
    const int selected = combo->currentIndex();
    combo->insertItem(index, item);
    // Qt selects the first item put into an empty combo box, so the earlier lack of a selection is
    // restored.
    if (selected < 0) {
        combo->setCurrentIndex(-1); // adding never selects
    }
    return index;
}

int CComboBox::GetCount() const
{
    auto* combo = WidgetOf<QComboBox>(m_hWnd);
    return combo != nullptr ? combo->count() : CB_ERR;
}

int CComboBox::GetCurSel() const
{
    auto* combo = WidgetOf<QComboBox>(m_hWnd);
    return combo != nullptr && combo->currentIndex() >= 0 ? combo->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int index)
{
    auto* combo = WidgetOf<QComboBox>(m_hWnd);
    if (combo == nullptr) {
        return CB_ERR;
    }
    // An index out of range clears the selection; CB_ERR is therefore also the result of clearing
    // it on purpose with -1.
    if (index < 0 || index >= combo->count()) {
        combo->setCurrentIndex(-1);
        return CB_ERR;
    }
    combo->setCurrentIndex(index);
    return index;
}

std::string CComboBox::GetLBText(int index) const
{
    auto* combo = WidgetOf<QComboBox>(m_hWnd);
    // An invalid index gives the same empty string as an item without text.
    if (combo == nullptr || index < 0 || index >= combo->count()) {
        return {};
    }
    return FromQString(combo->itemText(index));
}

BOOL CComboBox::GetDroppedState() const
{
    auto* combo = WidgetOf<QComboBox>(m_hWnd);
    return combo != nullptr && combo->view() != nullptr && combo->view()->isVisible() ? TRUE : FALSE;
}

IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
CScrollBar::CScrollBar() = default;
