/*
 * Loads the driver library at run time and fills a set of function pointers from its exported
 * names. Get builds the one instance on first use, and its constructor resolves every pointer
 * through Symbol, so a missing library or name throws before a test can call through null.
 */
#include "CDriverLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

namespace {

// The pointer's type comes from the member passed in, while dlsym gives a bare address, so name
// and member must belong together.
template <typename Function>
void Resolve(const CDriverLibrary& library, const char* pszName, Function& pFunction)
{
    pFunction = reinterpret_cast<Function>(library.Symbol(pszName));
    if (pFunction == nullptr)
        throw std::runtime_error(std::string("driver lacks ") + pszName);
}

} // namespace

const CDriverLibrary& CDriverLibrary::Get()
{
    // If the constructor throws, the static stays unbuilt and the next call tries again.
    static const CDriverLibrary library(CVR7320_DRIVER_PATH);
    return library;
}

CDriverLibrary::CDriverLibrary(const std::string& strPath) : m_pHandle(dlopen(strPath.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (m_pHandle == nullptr)
        throw std::runtime_error("cannot load " + strPath + ": " + dlerror());
    Resolve(*this, "cvr7320_init", init);
    Resolve(*this, "cvr7320_close", close);
    Resolve(*this, "cvr7320_reset", reset);
    Resolve(*this, "cvr7320_self_test", self_test);
    Resolve(*this, "cvr7320_error_query", error_query);
    Resolve(*this, "cvr7320_timeOut", timeOut);
    Resolve(*this, "cvr7320_errorQueryDetect", errorQueryDetect);
    Resolve(*this, "cvr7320_readStatusByte_Q", readStatusByte_Q);
    Resolve(*this, "cvr7320_opc_Q", opc_Q);
    Resolve(*this, "cvr7320_trg", trg);
    Resolve(*this, "cvr7320_dcl", dcl);
    Resolve(*this, "cvr7320_statEvenClr", statEvenClr);
    Resolve(*this, "cvr7320_cmd", cmd);
    Resolve(*this, "cvr7320_cmdReal", cmdReal);
    Resolve(*this, "cvr7320_cmdInt", cmdInt);
    Resolve(*this, "cvr7320_cmdString_Q", cmdString_Q);
    Resolve(*this, "cvr7320_cmdReal64_Q", cmdReal64_Q);
    Resolve(*this, "cvr7320_cmdInt16_Q", cmdInt16_Q);
}

void* CDriverLibrary::Symbol(const char* pszName) const { return dlsym(m_pHandle, pszName); }
