// The simulated R7320: an SCPI instrument behind a message interface.
//
// Input is taken as IEEE 488.2 program messages, one per line; a line may hold several
// units separated by ';' (and ";:" to go back to the root of the header tree). Headers
// are matched in their short or long form in any letter case. The replies to the
// queries of one message form one response message, joined by ';'. Replies give real
// numbers as "+1.00000000000000E+03", integers and states as plain decimals ("0",
// "1", "64") and keywords in their short form ("SIN", "TTLT3"). Refused input leaves
// an SCPI error in the error queue ("SYST:ERR?"); nothing makes the model fail.
#ifndef R7320SIM_R7320MODEL_H
#define R7320SIM_R7320MODEL_H

#include "simulator/R7320Options.h"
#include "simulator/R7320Settings.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace r7320sim {

class R7320Model {
public:
    // Longer program messages are refused whole with -363 "Input buffer overrun".
    static constexpr std::size_t kMaxMessageLength = 8192;

    explicit R7320Model(R7320Options options = {});
    ~R7320Model();
    R7320Model(const R7320Model&) = delete;
    R7320Model& operator=(const R7320Model&) = delete;

    // Runs each line of the text as a program message and reads its response at once,
    // as a client on a socket does; returns the responses without their terminators.
    std::vector<std::string> Process(std::string_view text);

    // Runs each line of the text as a program message. A message that arrives while a
    // response is still unread discards that response with -410 "Query INTERRUPTED".
    void Write(std::string_view text);
    // Whether a response is waiting to be read.
    bool HasOutput() const { return !m_output.empty(); }
    // Takes up to maxBytes of the waiting response, whose last byte is its "\n".
    std::string ReadOutput(std::size_t maxBytes);

    // The GPIB device clear: drops unread input and output; settings, status and the
    // error queue stay.
    void DeviceClear();
    // The bus trigger (GPIB GET or "*TRG"): counted when the trigger source is BUS,
    // refused with -211 "Trigger ignored" otherwise.
    void BusTrigger();
    // The status byte as a serial poll reads it.
    std::uint8_t StatusByte() const;
    // For a transport that had to drop an over-long message.
    void ReportInputOverrun();

    const R7320Settings& Settings() const { return m_settings; }
    const R7320Options& Options() const { return m_options; }
    std::size_t TriggerCount() const { return m_triggerCount; }
    std::size_t ErrorCount() const;

private:
    class Impl;
    void ExecuteMessage(std::string_view message);

    R7320Options m_options;
    R7320Settings m_settings;
    std::unique_ptr<Impl> m_impl;
    std::string m_output;
    std::size_t m_triggerCount = 0;
};

} // namespace r7320sim

#endif
