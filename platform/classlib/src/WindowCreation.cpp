// The creation of windows: a record and its widget for a window class, the
// object attached, then WM_CREATE.
#include <strings.h>

#include "Widgets.h"
#include "Window.h"

namespace classlib::detail {

// Maps a class name and style to a kind, and builds a window in a fixed order: record, widget,
// object, then WM_CREATE. Names match in any letter case; a null or unknown one gives Generic.
WindowKind KindOfClass(const char* className, DWORD style)
{
    auto is = [className](const char* name) { return className != nullptr && strcasecmp(className, name) == 0; };
    if (is("Button")) {
        // The button type is the low four bits: style 0x5001000B masks to 0x0B, owner-drawn.
        return (style & 0x0F) == BS_OWNERDRAW ? WindowKind::OwnerDraw : WindowKind::Button;
    }
    if (is("Edit")) {
        return WindowKind::Edit;
    }
    if (is("Static")) {
        return WindowKind::Static;
    }
    if (is("ComboBox")) {
        return WindowKind::ComboBox;
    }
    if (is("ScrollBar")) {
        return WindowKind::ScrollBar;
    }
    return WindowKind::Generic;
}

HWND CreateHandle(const CreateParams& p)
{
    HWND h = NewHandle(p.kind);
    Rec(h)->style = p.style;
    Rec(h)->text = p.text;
    Rec(h)->id = p.id;
    Rec(h)->parent = p.parent;
    Rec(h)->owner = p.owner;
    Rec(h)->font = p.font;
    if (p.parent != nullptr) {
        Rec(p.parent)->children.push_back(h);
    }
    CreateWidget(h, p.parent != nullptr ? Rec(p.parent)->client.data() : nullptr, p.rect, p.listData);
    if (p.object != nullptr) {
        // Both links must be set before WM_CREATE, or Send would hand it to the class default
        // instead of the object's WindowProc.
        p.object->m_hWnd = h;
        Rec(h)->permanent = p.object;
    }
    Send(h, WM_CREATE, 0, 0);
    return h;
}

} // namespace classlib::detail
