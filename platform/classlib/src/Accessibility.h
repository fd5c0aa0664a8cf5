// Exposure of windows to the desktop's accessibility layer: every control gets
// a name (what its class gave, a push button's caption, or the label on its
// row to its left, which is tied to it as its label), a role and a value (its
// text, its list selection, or what it shows), and changes are announced.
#ifndef CLASSLIB_SRC_ACCESSIBILITY_H
#define CLASSLIB_SRC_ACCESSIBILITY_H

#include <string>
#include <vector>

#include "classlib/CWnd.h"
#include "classlib/Types.h"

namespace classlib::detail {

// Installs the interfaces of the class library's windows. Qt asks the factory
// installed last first, so they come before Qt's own for the same widgets.
void InstallAccessibility();
// Names a control (and ties it to its label); its dialog's children once they all exist.
void NameForAccessibility(HWND h);
void NameChildrenForAccessibility(HWND parent);
void TextChangedForAccessibility(HWND h);
// A text written into a window that draws itself; it is the window's value
// unless its class gives one.
void DrawnTextForAccessibility(HWND h, const std::string& text);
// A list's selection changed: its text is the list's value.
void SelectionChangedForAccessibility(HWND h, const std::string& text);
// The label that ends left of the control (or just inside it) and overlaps its row; the nearest wins.
HWND LabelOf(HWND h);

// What a class tells about its window (CWnd::SetAccessible...).
void SetAccessibleRoleOf(HWND h, AccessibleRole role);
void SetAccessibleNameOf(HWND h, const std::string& name);
void SetAccessibleValueOf(HWND h, const std::string& value);
void SetAccessibleCheckedOf(HWND h, bool checked);

// What the desktop is told (tests and the test driver).
std::string AccessibleName(HWND h);
std::string AccessibleValue(HWND h);
// "button", "toggle button", "label", "image", "edit", "list", "scroll bar", "dialog", "other"
std::string AccessibleRoleName(HWND h);
// The name of the label the control is tied to; empty without one.
std::string AccessibleLabel(HWND h);
bool AccessiblyChecked(HWND h);
std::vector<std::string> AccessibleActions(HWND h);
// Whether the desktop is told the control, or the menu item with command id
// `commandId` of a frame's menu bar, is sensitive (not disabled).
bool AccessiblyEnabled(HWND h);
bool MenuItemAccessiblyEnabled(HWND frame, UINT commandId);
// An assistive technology's action (the press action by default) on the
// control or on the menu item, through the interfaces the desktop is given.
// True when the interface offers the action (it is performed either way, as a
// tool may try it regardless).
bool PressAccessibly(HWND h);
bool DoAccessibleAction(HWND h, const std::string& action);
bool PressMenuItemAccessibly(HWND frame, UINT commandId);

} // namespace classlib::detail

#endif
