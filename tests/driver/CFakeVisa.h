// The test's handle on the fake VISA library that the driver loads: the same
// library, found by the same name, so both see one state.
#ifndef SFP_TESTS_DRIVER_CFAKEVISA_H
#define SFP_TESTS_DRIVER_CFAKEVISA_H

#include "FakeVisaControl.h"

#include <string>
#include <string_view>
#include <vector>

class CFakeVisa {
public:
    // Loads the fake found under this library name on the library path.
    explicit CFakeVisa(const char* pszLibraryName);

    void Reset() const { m_pReset(); }
    void ClearLog() const { m_pClearLog(); }
    void PushReply(std::string_view reply) const { m_pPushReply(reply.data(), reply.size()); }
    void PushInput(std::string_view input) const { m_pPushInput(input.data(), input.size()); }
    void PushError(const char* pszEntry) const { m_pPushError(pszEntry); }
    size_t ErrorCount() const { return m_pErrorCount(); }
    void SetStatusByte(ViUInt16 statusByte) const { m_pSetStatusByte(statusByte); }
    void FailNext(const char* pszFunction, ViStatus status) const { m_pFailNext(pszFunction, status); }
    void LimitNextWrite(size_t nCount) const { m_pLimitNextWrite(nCount); }
    size_t OpenSessions() const { return m_pOpenSessions(); }

    std::vector<std::string> Log() const;
    // The log entries that begin with the prefix, the prefix removed ("viWrite " gives
    // the written messages).
    std::vector<std::string> LogOf(std::string_view prefix) const;

private:
    decltype(&fakevisa_reset) m_pReset = nullptr;
    decltype(&fakevisa_clear_log) m_pClearLog = nullptr;
    decltype(&fakevisa_push_reply) m_pPushReply = nullptr;
    decltype(&fakevisa_push_input) m_pPushInput = nullptr;
    decltype(&fakevisa_push_error) m_pPushError = nullptr;
    decltype(&fakevisa_error_count) m_pErrorCount = nullptr;
    decltype(&fakevisa_set_status_byte) m_pSetStatusByte = nullptr;
    decltype(&fakevisa_fail_next) m_pFailNext = nullptr;
    decltype(&fakevisa_limit_next_write) m_pLimitNextWrite = nullptr;
    decltype(&fakevisa_log_size) m_pLogSize = nullptr;
    decltype(&fakevisa_log_entry) m_pLogEntry = nullptr;
    decltype(&fakevisa_open_sessions) m_pOpenSessions = nullptr;
};

#endif
