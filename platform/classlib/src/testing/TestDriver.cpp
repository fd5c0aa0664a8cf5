// Temporary definitions of the test driver while it is written.
#include "classlib/testing/TestDriver.h"

namespace classlib::testing {
namespace {
std::vector<MessageBoxRecord> g_boxes;
std::vector<std::string> g_help;
}
TestDriver::TestDriver() = default;
TestDriver::~TestDriver() = default;
void TestDriver::SetDesktopSize(int, int) {}
BOOL TestDriver::Start(CWinApp&, const std::string&) { return FALSE; }
int TestDriver::RunUntilExit(int) { return -1; }
void TestDriver::ProcessEvents() {}
CWnd* TestDriver::MainWindow() const { return nullptr; }
HWND TestDriver::FindControl(int, HWND) const { return nullptr; }
HWND TestDriver::Focus() const { return nullptr; }
std::vector<HWND> TestDriver::TopLevelWindows() const { return {}; }
void TestDriver::TypeText(HWND, const std::string&) {}
void TestDriver::SetEditText(HWND, const std::string&) {}
void TestDriver::PressKey(int, bool) {}
void TestDriver::Tab(bool) {}
void TestDriver::Click(HWND, bool) {}
void TestDriver::ClickAt(HWND, POINT, bool) {}
void TestDriver::DoubleClick(HWND, bool) {}
void TestDriver::PressButton(HWND) {}
void TestDriver::ReleaseButton(HWND, bool) {}
void TestDriver::FocusControl(HWND, bool) {}
void TestDriver::SpinPress(HWND, bool) {}
void TestDriver::SpinRepeat(HWND, int) {}
void TestDriver::SpinRelease(HWND) {}
void TestDriver::ChooseListEntry(HWND, int, bool) {}
void TestDriver::OpenList(HWND, bool) {}
void TestDriver::ChooseMenu(UINT) {}
void TestDriver::CloseWindow(HWND) {}
std::string TestDriver::WindowText(HWND) const { return {}; }
int TestDriver::ListSelection(HWND) const { return -1; }
std::vector<std::string> TestDriver::ListEntries(HWND) const { return {}; }
RECT TestDriver::WindowRect(HWND) const { return {}; }
RECT TestDriver::ClientRect(HWND) const { return {}; }
bool TestDriver::IsVisible(HWND) const { return false; }
bool TestDriver::IsMenuChecked(UINT) const { return false; }
bool TestDriver::SavePicture(HWND, const std::string&) const { return false; }
COLORREF TestDriver::PixelAt(HWND, int, int) const { return 0; }
void TestDriver::OnMessageBox(std::function<int(const MessageBoxRecord&)>) {}
const std::vector<MessageBoxRecord>& TestDriver::MessageBoxes() const { return g_boxes; }
void TestDriver::ClearMessageBoxes() { g_boxes.clear(); }
int TestDriver::BeepCount() const { return 0; }
int TestDriver::WaitCursorDepth() const { return 0; }
int TestDriver::MaxWaitCursorDepthSeen() const { return 0; }
std::vector<TimerRecord> TestDriver::RunningTimers() const { return {}; }
void TestDriver::FireTimer(HWND, UINT_PTR) {}
const std::vector<std::string>& TestDriver::HelpRequests() const { return g_help; }
} // namespace classlib::testing
