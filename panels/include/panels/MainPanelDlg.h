// The Main panel: function, user waveform, frequency, amplitude, offset, duty
// cycle and output load, under a logo strip, the "Active" lamp and the
// instrument's address. The limits of the amplitude and the offset follow the
// load toggle; the offset spin steps over zero.
#ifndef SFP_PANELS_MAINPANELDLG_H
#define SFP_PANELS_MAINPANELDLG_H

#include <string>

#include "widgets/PanelDialog.h"

class CBitmapPicture;
class CIndicatorLamp;
class CNumericField;
class CPan1Obj;
class CPanelTitle;
class CToggleButton;

class CMainPanelDlg : public CPanelDialog {
public:
    // Creates the panel window at once as a modeless child of pParent, working on
    // what `context` names.
    CMainPanelDlg(CWnd* pParent, CPan1Obj* pPanelObj, const CPanelContext& context);

    void Refill() override;

protected:
    BOOL OnInitDialog() override;

private:
    // "Slot 3 VXI0::24" or "Addr Unknown", in one exchange.
    void ShowAddress();

    CPan1Obj* m_pPanelObj;
    CPanelTitle* m_pLogoFrame = nullptr;
    CIndicatorLamp* m_pActiveLamp = nullptr;
    CPanelTitle* m_pLampFrame = nullptr;
    COLORREF m_crLogoFrame = 0;
    CBitmapPicture* m_pMakerLogo = nullptr;
    CBitmapPicture* m_pStandardLogo = nullptr;
    CPanelTitle* m_pAddressBox = nullptr;
    CPanelTitle* m_pBodyFrame = nullptr;
    CNumericField* m_pFrequencyField = nullptr;
    CNumericField* m_pAmplitudeField = nullptr;
    CNumericField* m_pOffsetField = nullptr;
    CNumericField* m_pDutyField = nullptr;
    CToggleButton* m_pLoadButton = nullptr;
};

// The address line of the Main panel: a name with "::INST" at position 5 or
// later is cut just before it; "Slot %hd %s" for a slot of 0 or more, else the
// name alone.
std::string FormatInstrumentAddress(int slot, const std::string& resourceName);

#endif
