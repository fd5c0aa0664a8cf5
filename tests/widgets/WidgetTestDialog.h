// A small dialog of the tests' own that carries one control of each kind the
// widgets bind to, and records what reaches it the way a panel would see it.
#ifndef SFP_TESTS_WIDGETS_WIDGETTESTDIALOG_H
#define SFP_TESTS_WIDGETS_WIDGETTESTDIALOG_H

#include <functional>
#include <vector>

#include "classlib/CDialog.h"
#include "classlib/Resources.h"

class CDC;
class CNumericField;
class CToggleButton;

namespace widget_test {

constexpr UINT kDialogId = 700;
constexpr int kToggleId = 1001; // owner-drawn, template text "template"
constexpr int kEditId = 1002;
constexpr int kTitleId = 1003; // black-frame static
constexpr int kBareToggleId = 1004; // owner-drawn, for a toggle without a state-0 caption
constexpr int kPictureId = 1005; // black-frame static
constexpr int kOtherEditId = 1006;
constexpr int kTemplateToggleId = 1007; // owner-drawn, template text "template"
constexpr int kReadoutId = 1008; // owner-drawn
constexpr UINT kCaptionOff = 31; // "Off"
constexpr UINT kCaptionOn = 32; // "On"
constexpr UINT kCaptionEmpty = 40; // ""
constexpr UINT kCaptionOther = 41; // "Other"
constexpr UINT kCaptionTemplate = 42; // "template", the same as the template text
constexpr UINT kBitmapId = 900; // 6 × 4 pixels, see BitmapPixel
constexpr UINT kLargeBitmapId = 901; // 400 × 300 pixels, larger than any control
extern const char* const kTemplateText;

// The colour of pixel (x, y) of bitmap 900.
COLORREF BitmapPixel(int x, int y);

const ResourceSet& Resources();

// Makes the tests' resources the current set for its lifetime.
class ResourceScope {
public:
    ResourceScope() : m_pPrevious(AfxGetResourceSet()) { AfxSetResourceSet(&Resources()); }
    ~ResourceScope() { AfxSetResourceSet(m_pPrevious); }
    ResourceScope(const ResourceScope&) = delete;
    ResourceScope& operator=(const ResourceScope&) = delete;

private:
    const ResourceSet* m_pPrevious;
};

class CWidgetTestDialog : public CDialog {
public:
    // Runs in the dialog's initialisation, where a panel binds its widgets
    // (before the dialog first shows).
    std::function<void()> m_bindWidgets;
    BOOL OnInitDialog() override;

    // The toggle the dialog's click handling reads, as a panel does.
    CToggleButton* m_pToggle = nullptr;
    std::vector<int> m_clickedStates; // GetState() at each click handling
    std::vector<CPoint> m_doubleClicks; // points of forwarded double-clicks
    std::vector<UINT> m_doubleClickFlags;
    int m_readoutClicks = 0;
    // The field whose colours the dialog's colour handling offers first.
    CNumericField* m_pField = nullptr;

protected:
    void OnToggleClicked();
    void OnReadoutClicked() { ++m_readoutClicks; }
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()
};

} // namespace widget_test

#endif
