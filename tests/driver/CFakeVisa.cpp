/*
 * Loads the fake VISA library, looks up its control functions by name and turns its log into
 * strings. The constructor throws when the library or a function is missing, so the header's
 * one-line wrappers can call their pointers unchecked.
 */
#include "CFakeVisa.h"

#include <dlfcn.h>

#include <stdexcept>

namespace {

template <typename Function>
void Resolve(void* pHandle, const char* pszName, Function& pFunction)
{
    pFunction = reinterpret_cast<Function>(dlsym(pHandle, pszName));
    if (pFunction == nullptr)
        throw std::runtime_error(std::string("fake VISA lacks ") + pszName);
}

} // namespace

CFakeVisa::CFakeVisa(const char* pszLibraryName)
{
    // Kept loaded for the whole test program.
    void* pHandle = dlopen(pszLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (pHandle == nullptr)
        throw std::runtime_error(std::string("cannot load the fake VISA: ") + dlerror());
    Resolve(pHandle, "fakevisa_reset", m_pReset);
    Resolve(pHandle, "fakevisa_clear_log", m_pClearLog);
    Resolve(pHandle, "fakevisa_push_reply", m_pPushReply);
    Resolve(pHandle, "fakevisa_push_input", m_pPushInput);
    Resolve(pHandle, "fakevisa_push_error", m_pPushError);
    Resolve(pHandle, "fakevisa_error_count", m_pErrorCount);
    Resolve(pHandle, "fakevisa_set_status_byte", m_pSetStatusByte);
    Resolve(pHandle, "fakevisa_fail_next", m_pFailNext);
    Resolve(pHandle, "fakevisa_limit_next_write", m_pLimitNextWrite);
    Resolve(pHandle, "fakevisa_log_size", m_pLogSize);
    Resolve(pHandle, "fakevisa_log_entry", m_pLogEntry);
    Resolve(pHandle, "fakevisa_open_sessions", m_pOpenSessions);
}

std::vector<std::string> CFakeVisa::Log() const
{
    std::vector<std::string> log;
    const size_t nSize = m_pLogSize();
    for (size_t i = 0; i < nSize; ++i) {
        size_t nLength = 0;
        const char* pEntry = m_pLogEntry(i, &nLength);
        // Built from the length, so a zero byte inside an entry does not cut it short.
        log.emplace_back(pEntry, nLength);
    }
    return log;
}

// An entry equal to the prefix gives an empty string, so the size of the result still counts
// calls. The prefix is plain text: "viRead" also matches "viReadSTB" entries.
std::vector<std::string> CFakeVisa::LogOf(std::string_view prefix) const
{
    std::vector<std::string> entries;
    for (const std::string& entry : Log()) {
        if (entry.starts_with(prefix))
            entries.push_back(entry.substr(prefix.size()));
    }
    return entries;
}
