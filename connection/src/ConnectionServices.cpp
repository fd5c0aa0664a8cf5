/*
 * Binds the connection step's outside dependencies to the real libraries and the real dialog. The
 * owner is captured as a bare pointer, so that window must still exist when chooseInstrument runs,
 * not just now.
 */
#include "connection/ConnectionServices.h"

#include "classlib/Types.h"
#include "connection/DriverLibrary.h"
#include "connection/SelectInstrumentDlg.h"
#include "connection/VisaLibrary.h"

ConnectionServices SystemConnectionServices(CWnd* dialogOwner)
{
    ConnectionServices services;
    services.loadVisa = [] { return CVisaLibrary::Load(); };
    services.loadDriver = [] { return CDriverLibrary::Load(); };
    services.chooseInstrument =
        [dialogOwner](const std::vector<std::string>& candidates) -> std::optional<std::string> {
        CSelectInstrumentDlg dialog(dialogOwner, candidates);
        if (dialog.DoModal() != IDOK)
            return std::nullopt;
        return dialog.m_strSelected;
    };
    return services;
}
