// The IEEE 488.2 status structure of the instrument: the error queue, the standard
// event status register with its enable mask, the service request enable mask and
// the questionable status register of SCPI, and the status byte made from them.
#ifndef R7320SIM_SCPISTATUS_H
#define R7320SIM_SCPISTATUS_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace r7320sim {

class ScpiStatus {
public:
    static constexpr std::size_t kErrorQueueSize = 20;

    // Status byte bits.
    static constexpr std::uint8_t kErrorQueueBit = 0x04;
    static constexpr std::uint8_t kQuestionableBit = 0x08;
    static constexpr std::uint8_t kMessageAvailableBit = 0x10;
    static constexpr std::uint8_t kEventStatusBit = 0x20;
    static constexpr std::uint8_t kServiceRequestBit = 0x40;

    // Standard event status register bits.
    static constexpr std::uint8_t kOperationCompleteEvent = 0x01;
    static constexpr std::uint8_t kQueryErrorEvent = 0x04;
    static constexpr std::uint8_t kDeviceErrorEvent = 0x08;
    static constexpr std::uint8_t kExecutionErrorEvent = 0x10;
    static constexpr std::uint8_t kCommandErrorEvent = 0x20;

    // Queues the error (oldest first) and sets its event bit. When the queue is full
    // its newest entry becomes -350 "Queue overflow".
    void PushError(int code);
    // The oldest error as the SYST:ERR? reply, `-222,"Data out of range"`, or
    // `0,"No error"` when the queue is empty.
    std::string PopError();
    std::size_t ErrorCount() const { return m_errors.size(); }

    // *ESR?: reads and clears.
    std::uint8_t TakeEventStatus();
    void SetEvent(std::uint8_t bits) { m_eventStatus |= bits; }
    void SetEventEnable(std::uint8_t mask) { m_eventEnable = mask; }
    std::uint8_t EventEnable() const { return m_eventEnable; }
    void SetServiceRequestEnable(std::uint8_t mask) { m_serviceRequestEnable = mask & ~kServiceRequestBit; }
    std::uint8_t ServiceRequestEnable() const { return m_serviceRequestEnable; }

    void SetQuestionableCondition(std::uint16_t condition);
    std::uint16_t QuestionableCondition() const { return m_questionableCondition; }
    std::uint16_t TakeQuestionableEvent();
    void SetQuestionableEnable(std::uint16_t mask) { m_questionableEnable = mask; }
    std::uint16_t QuestionableEnable() const { return m_questionableEnable; }

    // The status byte; the caller knows whether a response is waiting.
    std::uint8_t StatusByte(bool messageAvailable) const;

    // *CLS: errors, event registers; the enable masks stay.
    void Clear();
    // STAT:PRES: the questionable enable mask back to 0.
    void Preset() { m_questionableEnable = 0; }

private:
    std::deque<int> m_errors;
    std::uint8_t m_eventStatus = 0;
    std::uint8_t m_eventEnable = 0;
    std::uint8_t m_serviceRequestEnable = 0;
    std::uint16_t m_questionableCondition = 0;
    std::uint16_t m_questionableEvent = 0;
    std::uint16_t m_questionableEnable = 0;
};

} // namespace r7320sim

#endif
