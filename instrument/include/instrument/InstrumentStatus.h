// Status codes that the instrument model gives a meaning of its own. Statuses are
// 32-bit signed VISA statuses (ViStatus): negative is a failure.
#ifndef SFP_INSTRUMENT_INSTRUMENTSTATUS_H
#define SFP_INSTRUMENT_INSTRUMENTSTATUS_H

#include <cstdint>

// A driver call was refused because another one is in progress; nothing was sent.
constexpr std::int32_t SFP_STATUS_BUSY = static_cast<std::int32_t>(0xBFFC0008u);
// The driver found errors in the instrument's error queue (error-query detection).
constexpr std::int32_t SFP_STATUS_INSTRUMENT_ERROR = static_cast<std::int32_t>(0xBFFC0D07u);
// VISA time-out.
constexpr std::int32_t SFP_STATUS_TIMEOUT = static_cast<std::int32_t>(0xBFFF0015u);
// An argument that cannot be sent as one well-formed command (for example a user
// waveform name too long for the command or one that would start a second
// command); nothing was sent. Same value as the driver's own invalid-argument code.
constexpr std::int32_t SFP_STATUS_INVALID_ARGUMENT = static_cast<std::int32_t>(0xBFFC0D04u);
// A reply that cannot be read as a value of the setting: no number, or one no
// setting can hold (SCPI's 9.9E37 infinity and 9.91E37 not-a-number, 1e308 for a
// frequency). Same value as the driver's own code for an unreadable reply.
constexpr std::int32_t SFP_STATUS_INVALID_RESPONSE = static_cast<std::int32_t>(0xBFFC0D03u);

#endif
