/*
 * Builds an in-memory resource set once and implements a dialog that logs the input reaching it.
 * The set holds the captions, the dialog template and two generated bitmaps, and ResourceScope
 * makes it the current one. The handlers work through the public pointers to a toggle and a field,
 * and treat null as "not bound". A double-click can also count as a click, so one event may add to
 * both logs.
 */
#include "WidgetTestDialog.h"

#include "classlib/Controls.h"
#include "widgets/NumericField.h"
#include "widgets/ToggleButton.h"

namespace widget_test {

const char* const kTemplateText = "template";

// Within the 6 × 4 bitmap each pixel gets its own colour and no channel passes 255: (5, 3) gives
// RGB(200, 180, 200).
COLORREF BitmapPixel(int x, int y) { return RGB(40 * x, 60 * y, 200); }

namespace {

ResourceSet MakeResources()
{
    ResourceSet set;
    set.strings = {{kCaptionOff, "Off"},
                   {kCaptionOn, "On"},
                   {kCaptionEmpty, ""},
                   {kCaptionOther, "Other"},
                   {kCaptionTemplate, kTemplateText}};

    DialogTemplate dialog;
    dialog.style = WS_POPUP | WS_VISIBLE | DS_SETFONT;
    dialog.cx = 200;
    dialog.cy = 120;
    dialog.items = {
        {kToggleId, "Button", BS_OWNERDRAW | WS_TABSTOP, kTemplateText, 10, 10, 60, 14, {}},
        {kEditId, "Edit", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, "", 10, 30, 60, 14, {}},
        {kTitleId, "Static", SS_BLACKFRAME, "", 10, 50, 80, 12, {}},
        {kBareToggleId, "Button", BS_OWNERDRAW | WS_TABSTOP, kTemplateText, 80, 10, 60, 14, {}},
        {kPictureId, "Static", SS_BLACKFRAME, "", 100, 50, 20, 20, {}},
        {kOtherEditId, "Edit", WS_BORDER | WS_TABSTOP, "", 10, 70, 60, 14, {}},
        {kTemplateToggleId, "Button", BS_OWNERDRAW | WS_TABSTOP, kTemplateText, 80, 90, 60, 14, {}},
        {kReadoutId, "Button", BS_OWNERDRAW | WS_TABSTOP, "", 130, 30, 50, 12, {}},
    };
    set.dialogs[kDialogId] = dialog;

    BitmapResource small;
    small.width = 6;
    small.height = 4;
    // Rows go in one after another, so pixel (x, y) lands at index y * 6 + x: (2, 1) is number 8.
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            small.pixels.push_back(BitmapPixel(x, y));
        }
    }
    set.bitmaps[kBitmapId] = small;

    BitmapResource large;
    large.width = 400;
    large.height = 300;
    large.pixels.assign(static_cast<std::size_t>(large.width * large.height), RGB(255, 0, 0));
    set.bitmaps[kLargeBitmapId] = large;
    return set;
}

} // namespace

const ResourceSet& Resources()
{
    // Built on the first call and kept until the program ends, so the pointer ResourceScope passes
    // on stays valid.
    static const ResourceSet resources = MakeResources();
    return resources;
}

BEGIN_MESSAGE_MAP(CWidgetTestDialog, CDialog)
    ON_BN_CLICKED(kToggleId, OnToggleClicked)
    ON_BN_CLICKED(kReadoutId, OnReadoutClicked)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

HBRUSH CWidgetTestDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (m_pField != nullptr) {
        // The field answers null for a control other than its own, and the request then falls
        // through to the base class.
        if (HBRUSH brush = m_pField->CtlColor(pDC, pWnd, nCtlColor)) {
            return brush;
        }
    }
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

BOOL CWidgetTestDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Calling an empty std::function would throw, so a dialog without a binding callback skips
    // this.
    if (m_bindWidgets) {
        m_bindWidgets();
    }
    return TRUE;
}

void CWidgetTestDialog::OnToggleClicked()
{
    if (m_pToggle != nullptr) {
        m_clickedStates.push_back(m_pToggle->GetState());
    }
}

// As a panel does: a double-click inside the toggle is its click once more.
void CWidgetTestDialog::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // Logged before the hit test, so double-clicks outside the toggle are recorded too.
    m_doubleClicks.push_back(point);
    m_doubleClickFlags.push_back(nFlags);
    if (m_pToggle != nullptr) {
        CRect rect;
        m_pToggle->GetWindowRect(&rect);
        // The window rectangle is in screen coordinates while the point is relative to the
        // dialog's client area; they must match before the test.
        ScreenToClient(&rect);
        if (rect.PtInRect(point)) {
            OnToggleClicked();
        }
    }
    CDialog::OnLButtonDblClk(nFlags, point);
}

} // namespace widget_test
