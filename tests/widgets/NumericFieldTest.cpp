/*
 * Runs a CNumericField against the edit controls of a real test dialog. Values go in through
 * ShowValue or ShowPlain and are checked as control text, while text set by the driver comes back
 * through ReadValue. The colour tests call CtlColor directly with a context and a window, then
 * once let the dialog make the request while it paints. The field holds the dialog's address and a
 * control id, so the dialog has to be created before a test shows or reads anything.
 */
#include "widgets/NumericField.h"

#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "classlib/CDC.h"
#include "classlib/GdiObjects.h"

namespace widget_test {
namespace {

constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// Preset on the context before CtlColor runs. They differ from the field's grey and white, so a
// colour still equal to them afterwards was not set.
constexpr COLORREF kUntouchedText = RGB(1, 2, 3);
constexpr COLORREF kUntouchedBack = RGB(4, 5, 6);

class NumericFieldTest : public DialogFixture {
protected:
    void SetUp() override { CreateDialog(); }
    std::string EditText() const { return m_driver.WindowText(Control(kEditId)); }
    // Constructed with the fixture, before SetUp creates the dialog, so at this point there is no
    // control window to work with.
    CNumericField m_field{&m_dialog, kEditId, kGrey, kWhite, "Hz"};
};

TEST_F(NumericFieldTest, ShowsPrefixedAndPlainText)
{
    m_field.ShowValue(1500);
    EXPECT_EQ(EditText(), "1.5 kHz");
    // The prefix follows the magnitude and the sign stays in front: -0.0025 is -2.5 times 10 to
    // the power -3, hence m.
    m_field.ShowValue(-0.0025);
    EXPECT_EQ(EditText(), "-2.5 mHz");
    m_field.ShowPlain(1000);
    EXPECT_EQ(EditText(), "1000 Hz");
    EXPECT_EQ(m_driver.WindowText(Control(kOtherEditId)), "");
}

TEST_F(NumericFieldTest, ReadsTheTypedText)
{
    m_driver.SetEditText(Control(kEditId), "2.2 M");
    // The prefix counts without the unit behind it: 2.2 times 1e6.
    EXPECT_DOUBLE_EQ(m_field.ReadValue(), 2.2e6);
    m_driver.SetEditText(Control(kEditId), "abc");
    EXPECT_EQ(m_field.ReadValue(), 0.0);
    m_field.ShowValue(1000);
    EXPECT_EQ(m_field.ReadValue(), 1000.0);
    m_driver.SetEditText(Control(kEditId), "inf");
    // Infinity is not allowed on this field, so the word reads as 0, just like text without a
    // number.
    EXPECT_EQ(m_field.ReadValue(), 0.0);
}

TEST_F(NumericFieldTest, CountFieldShowsAndReadsInfinity)
{
    CNumericField count(&m_dialog, kEditId, kGrey, kWhite, "Cycles");
    count.SetFormat("%1.0f");
    count.SetAllowInfinity(1);
    // 9.9e37 stands for infinity in both directions: it is shown as INF, and INF reads back as
    // exactly this value.
    count.ShowValue(9.9e37);
    EXPECT_EQ(EditText(), "INF Cycles");
    EXPECT_EQ(count.ReadValue(), 9.9e37);
    count.ShowPlain(3);
    EXPECT_EQ(EditText(), "3 Cycles");
    EXPECT_EQ(count.ReadValue(), 3.0);
}

TEST_F(NumericFieldTest, CtlColorAnswersOnlyForItsOwnControl)
{
    struct Row {
        int controlId;
        UINT kind;
        bool brush;
        bool colours;
    };
    // Three outcomes for the field's own control: brush and colours, a brush alone for
    // CTLCOLOR_MSGBOX, or nothing. The other control gets nothing even for the kinds the field
    // answers.
    const Row rows[] = {
        {kEditId, CTLCOLOR_EDIT, true, true},          {kEditId, CTLCOLOR_STATIC, true, true},
        {kEditId, CTLCOLOR_MSGBOX, true, false},       {kEditId, CTLCOLOR_BTN, false, false},
        {kEditId, CTLCOLOR_LISTBOX, false, false},     {kEditId, CTLCOLOR_SCROLLBAR, false, false},
        {kEditId, CTLCOLOR_DLG, false, false},         {kOtherEditId, CTLCOLOR_EDIT, false, false},
        {kOtherEditId, CTLCOLOR_STATIC, false, false}, {kOtherEditId, CTLCOLOR_MSGBOX, false, false},
    };
    for (const Row& row : rows) {
        // A new context for each row keeps colours set by one row from satisfying the next.
        CImageDC dc(1, 1);
        dc.SetTextColor(kUntouchedText);
        dc.SetBkColor(kUntouchedBack);
        const HBRUSH brush = m_field.CtlColor(&dc, m_dialog.GetDlgItem(row.controlId), row.kind);
        SCOPED_TRACE(testing::Message() << "control " << row.controlId << " kind " << row.kind);
        if (row.brush) {
            ASSERT_NE(brush, nullptr);
            EXPECT_EQ(GetBrushColor(brush), kGrey);
        } else {
            EXPECT_EQ(brush, nullptr);
        }
        EXPECT_EQ(dc.GetTextColor(), row.colours ? kWhite : kUntouchedText);
        EXPECT_EQ(dc.GetBkColor(), row.colours ? kGrey : kUntouchedBack);
    }
    CImageDC dc(1, 1);
    EXPECT_EQ(m_field.CtlColor(&dc, nullptr, CTLCOLOR_EDIT), nullptr);
}

TEST_F(NumericFieldTest, DialogOfferingTheRequestGetsTheFieldsColours)
{
    m_dialog.m_pField = &m_field;
    m_field.ShowValue(1000);
    CWnd* pEdit = m_dialog.GetDlgItem(kEditId);
    pEdit->Invalidate();
    m_dialog.GetDlgItem(kOtherEditId)->Invalidate();
    m_driver.ProcessEvents();
    const RECT client = m_driver.ClientRect(Control(kEditId));
    // Sampled three pixels from the right edge at mid height, away from the short text, so the
    // background is what gets compared.
    EXPECT_EQ(m_driver.PixelAt(Control(kEditId), client.right - 3, client.bottom / 2), kGrey);
    EXPECT_NE(m_driver.PixelAt(Control(kOtherEditId), client.right - 3, client.bottom / 2), kGrey);
}

} // namespace
} // namespace widget_test
