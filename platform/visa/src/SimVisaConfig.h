// The set of simulated resources, read from the JSON file that SIMVISA_CONFIG names
// (format in platform/visa/README.md), or the default set of one R7320.
#ifndef SIMVISA_SIMVISACONFIG_H
#define SIMVISA_SIMVISACONFIG_H

#include "simulator/R7320Options.h"
#include "visa/visa.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace simvisa {

// The operations whose calls a fault can pick.
enum class VisaOperation { Open, Write, Read, Clear, ReadStb, AssertTrigger };

struct FaultConfig {
    VisaOperation operation = VisaOperation::Read;
    std::optional<std::string> prefix; // Write: the message; Read: the last message written
    std::uint32_t firstCall = 1; // counted from 1 among the calls the fault matches
    std::uint32_t times = 0; // how many calls from the first; 0: all of them
    std::optional<ViStatus> status;
    std::uint32_t delayMs = 0;
    // Socket resources, viRead: the reply comes twice, or this many characters longer.
    bool twice = false;
    std::uint32_t longer = 0;
};

enum class InstrumentKind { R7320, Idn, None };

// The attributes a resource answers, in the order of kAttributeIds; empty: unreadable.
enum AttributeIndex {
    kIntfType,
    kManfId,
    kModelCode,
    kSlot,
    kLogicalAddress,
    kGpibPrimary,
    kGpibSecondary,
    kAttributeCount
};

struct ResourceConfig {
    std::string name; // as the file spells it; viFindRsrc returns it so
    std::array<std::optional<int>, kAttributeCount> attributes;
    ViStatus openStatus = VI_SUCCESS;
    InstrumentKind instrument = InstrumentKind::R7320;
    r7320sim::R7320Options r7320;
    std::string idn;
    std::uint32_t replyDelayMs = 0;
    std::vector<FaultConfig> faults;
};

struct SimVisaConfig {
    ViStatus defaultRmStatus = VI_SUCCESS;
    std::vector<ResourceConfig> resources;
};

// One R7320 at "GPIB-VXI0::24::INSTR", slot 3, logical address 24.
SimVisaConfig DefaultConfig();
// A resource with nothing configured: its interface type from the name, no other attribute.
ResourceConfig PlainResource(const std::string& name);
// False with a reason when the text is no valid configuration.
bool ParseConfig(const std::string& text, SimVisaConfig& config, std::string& error);

} // namespace simvisa

#endif
