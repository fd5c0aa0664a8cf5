// Exposure of windows to the desktop's accessibility layer: every control gets
// a name (the label on its row to its left, or its own caption) and a value
// (its text, its list selection, or the text last drawn into it).
#ifndef CLASSLIB_SRC_ACCESSIBILITY_H
#define CLASSLIB_SRC_ACCESSIBILITY_H

#include <string>

#include "classlib/Types.h"

namespace classlib::detail {

// Gives the windows that draw themselves their accessible roles and values.
void InstallAccessibility();
void NameForAccessibility(HWND h);
void NameChildrenForAccessibility(HWND parent);
void TextChangedForAccessibility(HWND h);
// A text written into a window that draws itself; it becomes the window's value.
void DrawnTextForAccessibility(HWND h, const std::string& text);
// The accessible name and value a control shows (tests and the test driver).
std::string AccessibleName(HWND h);
std::string AccessibleValue(HWND h);
std::string AccessibleRole(HWND h); // "button", "label", "edit", "list", "scroll bar", "dialog", "other"
// Whether the desktop is told the control, or the menu item with command id
// `commandId` of a frame's menu bar, is sensitive (not disabled).
bool AccessiblyEnabled(HWND h);
bool MenuItemAccessiblyEnabled(HWND frame, UINT commandId);
// An assistive technology's press action on the control or on the menu item,
// through the interfaces the desktop is given. True when the interface offers
// the action (it is performed either way, as a tool may try it regardless).
bool PressAccessibly(HWND h);
bool PressMenuItemAccessibly(HWND frame, UINT commandId);

} // namespace classlib::detail

#endif
