/*
 * Keeps the error queue and event registers and works out the status byte from them. PushError
 * feeds both the queue and the event register, but each is emptied on its own: PopError leaves the
 * event bits, TakeEventStatus leaves the queue. The status byte is not stored, so its bits follow
 * their sources.
 */
#include "ScpiStatus.h"

#include "ScpiErrors.h"

namespace r7320sim {

namespace {

std::uint8_t EventBitFor(int code)
{
    if (code <= -100 && code > -200)
        return ScpiStatus::kCommandErrorEvent;
    if (code <= -200 && code > -300)
        return ScpiStatus::kExecutionErrorEvent;
    if (code <= -400 && code > -500)
        return ScpiStatus::kQueryErrorEvent;
    return ScpiStatus::kDeviceErrorEvent;
}

} // namespace

void ScpiStatus::PushError(int code)
{
    SetEvent(EventBitFor(code));
    if (m_errors.size() >= kErrorQueueSize) {
        // The newest entry gives way, so the oldest errors survive; the event bit of the lost
        // error is still set.
        m_errors.back() = kScpiQueueOverflow;
        return;
    }
    m_errors.push_back(code);
}

std::string ScpiStatus::PopError()
{
    int code = kScpiNoError;
    if (!m_errors.empty()) {
        code = m_errors.front();
        m_errors.pop_front();
    }
    return std::to_string(code) + ",\"" + ScpiErrorText(code) + "\"";
}

std::uint8_t ScpiStatus::TakeEventStatus()
{
    const std::uint8_t value = m_eventStatus;
    m_eventStatus = 0;
    return value;
}

void ScpiStatus::SetQuestionableCondition(std::uint16_t condition)
{
    // Latches only bits that go from 0 to 1, so it must run before the old condition is replaced:
    // 3 then 6 latches 4.
    m_questionableEvent |= static_cast<std::uint16_t>(condition & ~m_questionableCondition);
    m_questionableCondition = condition;
}

std::uint16_t ScpiStatus::TakeQuestionableEvent()
{
    const std::uint16_t value = m_questionableEvent;
    m_questionableEvent = 0;
    return value;
}

std::uint8_t ScpiStatus::StatusByte(bool messageAvailable) const
{
    std::uint8_t status = 0;
    if (!m_errors.empty())
        status |= kErrorQueueBit;
    if (m_questionableEvent & m_questionableEnable)
        status |= kQuestionableBit;
    if (messageAvailable)
        status |= kMessageAvailableBit;
    if (m_eventStatus & m_eventEnable)
        status |= kEventStatusBit;
    // Comes last because it sums up the bits set above.
    if (status & m_serviceRequestEnable)
        status |= kServiceRequestBit;
    return status;
}

// The enable masks and the questionable condition stay, so a condition still present is not
// latched again until it has gone away and returned.
void ScpiStatus::Clear()
{
    m_errors.clear();
    m_eventStatus = 0;
    m_questionableEvent = 0;
}

} // namespace r7320sim
