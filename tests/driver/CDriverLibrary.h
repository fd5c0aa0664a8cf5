// The driver library as the program meets it: loaded by path at run time, its
// entry points looked up by name.
#ifndef SFP_TESTS_DRIVER_CDRIVERLIBRARY_H
#define SFP_TESTS_DRIVER_CDRIVERLIBRARY_H

#include <cvr7320.h>

#include <string>

class CDriverLibrary {
public:
    // The library built with the tests, loaded once per test program.
    static const CDriverLibrary& Get();

    // Looks up any exported name (null when the library does not export it).
    void* Symbol(const char* pszName) const;

    decltype(&cvr7320_init) init = nullptr;
    decltype(&cvr7320_close) close = nullptr;
    decltype(&cvr7320_reset) reset = nullptr;
    decltype(&cvr7320_self_test) self_test = nullptr;
    decltype(&cvr7320_error_query) error_query = nullptr;
    decltype(&cvr7320_timeOut) timeOut = nullptr;
    decltype(&cvr7320_errorQueryDetect) errorQueryDetect = nullptr;
    decltype(&cvr7320_readStatusByte_Q) readStatusByte_Q = nullptr;
    decltype(&cvr7320_opc_Q) opc_Q = nullptr;
    decltype(&cvr7320_trg) trg = nullptr;
    decltype(&cvr7320_dcl) dcl = nullptr;
    decltype(&cvr7320_statEvenClr) statEvenClr = nullptr;
    decltype(&cvr7320_cmd) cmd = nullptr;
    decltype(&cvr7320_cmdReal) cmdReal = nullptr;
    decltype(&cvr7320_cmdInt) cmdInt = nullptr;
    decltype(&cvr7320_cmdString_Q) cmdString_Q = nullptr;
    decltype(&cvr7320_cmdReal64_Q) cmdReal64_Q = nullptr;
    decltype(&cvr7320_cmdInt16_Q) cmdInt16_Q = nullptr;

private:
    explicit CDriverLibrary(const std::string& strPath);

    void* m_pHandle = nullptr;
};

#endif
