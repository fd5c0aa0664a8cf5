// Finding a VISA library at run time.
#ifndef SFP_CONNECTION_VISALIBRARY_H
#define SFP_CONNECTION_VISALIBRARY_H

#include <optional>

#include "classlib/Types.h"
#include "connection/VisaFunctions.h"

class CVisaLibrary {
public:
    // Tries the names in order (a null-terminated list; by default the names
    // under which VISA implementations install). The first library that loads and
    // exports every function of VisaFunctions serves and stays loaded; one that
    // lacks a function is unloaded again and does not count. Nothing: no VISA.
    static std::optional<VisaFunctions> Load(const char* const* names);
    // The library R7320SFP_VISA names alone, else the usual names; a chosen
    // library that does not serve is reported on standard error with its name.
    static std::optional<VisaFunctions> Load();

    // Looks every function up in `library`; nothing unless all are exported.
    static std::optional<VisaFunctions> Resolve(HMODULE library);

private:
    static void ReportUnusableChoice(const char* name);
};

#endif
