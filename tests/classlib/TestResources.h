// Resources of the class-library tests: a small panel-like dialog, a modal
// dialog, a menu and a string table.
#ifndef TESTS_CLASSLIB_TESTRESOURCES_H
#define TESTS_CLASSLIB_TESTRESOURCES_H

#include "classlib/Resources.h"

namespace testres {

constexpr UINT kPanel = 200; // child dialog with one control of each kind
constexpr UINT kModal = 201; // popup with OK and Cancel
constexpr UINT kMenu = 300;

constexpr int kEdit = 1010; // "Value" edit, tab stop
constexpr int kSpin = 1011; // its spin arrows
constexpr int kApply = 1012; // push button, tab stop
constexpr int kToggle = 1013; // owner-drawn button, tab stop
constexpr int kList = 1014; // drop-down list, tab stop
constexpr int kFrame = 1015; // black frame
constexpr int kEdit2 = 1016; // second edit, tab stop, no automatic scroll
constexpr int kModalList = 1042;

constexpr UINT kCmdFirst = 40001; // "&First"
constexpr UINT kCmdSecond = 40002; // "Se&cond"
constexpr UINT kCmdExit = 40003; // "E&xit"

const ResourceSet& Resources();

} // namespace testres

#endif
