/*
 * Puts a call log and a failure switch in front of the simulated instrument. The operations
 * defined here go through Enter first, which logs the call and may throw, so a failing call is in
 * the log but does not reach the simulated state. What follows is the simulated instrument's own
 * answer, a value the test has set, or nothing at all, as for SyncModes. The last status is shared
 * by all operations and reset on each entry, so it describes the latest call alone.
 */
#include "RecordingInstrument.h"

#include <cstdio>
#include <cstring>

#include "classlib/CUserException.h"
#include "instrument/InstrumentStatus.h"

std::vector<std::string> CRecordingInstrument::Traffic() const
{
    std::vector<std::string> traffic;
    for (const std::string& call : calls) {
        // An argument of exactly 0 marks a cached read: GetFrequency(0) is dropped, while
        // GetFrequency(1) and GetSlot() stay.
        const bool cachedRead =
            call.rfind("Get", 0) == 0 && call.size() > 3 && call.compare(call.size() - 3, 3, "(0)") == 0;
        if (!cachedRead) {
            traffic.push_back(call);
        }
    }
    return traffic;
}

void CRecordingInstrument::Fail(const std::string& operation, int status, int times)
{
    // Replaces whatever was left of an earlier Fail for the same operation; the counts do not add
    // up.
    m_failures[operation] = {status, times};
}

std::string CRecordingInstrument::Text(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

void CRecordingInstrument::Enter(const std::string& operation, const std::string& argument)
{
    calls.push_back(operation + "(" + argument + ")");
    m_lastStatus = 0;
    auto failure = m_failures.find(operation);
    if (failure != m_failures.end() && failure->second.remaining > 0) {
        // With times at 2, two calls throw and the third goes through; the spent entry stays in
        // the map at 0.
        --failure->second.remaining;
        m_lastStatus = failure->second.status;
        AfxThrowUserException();
    }
}

std::optional<double> CRecordingInstrument::AnswerOf(const std::string& getter) const
{
    auto answer = m_answers.find(getter);
    if (answer == m_answers.end()) {
        // No answer is kept apart from an answer of 0, which a getter must still report.
        return std::nullopt;
    }
    return answer->second;
}

void CRecordingInstrument::GetUserWaveform(char* buffer, int fromInstrument)
{
    Enter("GetUserWaveform", Text(fromInstrument));
    CSimulatedInstrument::GetUserWaveform(buffer, fromInstrument);
}

void CRecordingInstrument::SetUserWaveform(std::string name)
{
    Enter("SetUserWaveform", name);
    CSimulatedInstrument::SetUserWaveform(name);
}

void CRecordingInstrument::SyncModes() { Enter("SyncModes", ""); }

void CRecordingInstrument::Trigger() { Enter("Trigger", ""); }

int CRecordingInstrument::GetSlot()
{
    Enter("GetSlot", "");
    return slot;
}

std::string CRecordingInstrument::GetResourceName()
{
    Enter("GetResourceName", "");
    return resourceName;
}

void CRecordingInstrument::ErrorQuery(int* code, char* text)
{
    // Like the live error query, only a busy refusal throws; any other failure
    // is left in GetLastStatus, with the code and text untouched.
    try {
        Enter("ErrorQuery", "");
    } catch (CUserException&) {
        if (m_lastStatus == SFP_STATUS_BUSY)
            throw;
        return;
    }
    if (errorQueue.empty()) {
        CSimulatedInstrument::ErrorQuery(code, text);
        return;
    }
    *code = errorQueue.front().first;
    // The caller's buffer must hold 256 bytes; a longer entry is cut to 255 characters and the
    // terminator.
    std::snprintf(text, 256, "%s", errorQueue.front().second.c_str());
    errorQueue.pop_front();
}

short CRecordingInstrument::ReadStatusByte()
{
    Enter("ReadStatusByte", "");
    return statusByte;
}

short CRecordingInstrument::QueryOpc()
{
    Enter("QueryOpc", "");
    return CSimulatedInstrument::QueryOpc();
}

void CRecordingInstrument::ClearStatus() { Enter("ClearStatus", ""); }

void CRecordingInstrument::GetPhaseLockState(char* text)
{
    Enter("GetPhaseLockState", "");
    CSimulatedInstrument::GetPhaseLockState(text);
}

void CRecordingInstrument::DeviceClear() { Enter("DeviceClear", ""); }
