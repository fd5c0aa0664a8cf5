/*
 * Turns a JSON text into the settings of the simulated resources and refuses it whole at the first
 * mistake. ParseConfig drives the work: it reads each list entry through ReadResource, which hands
 * the instrument and the faults on to their own readers. These helpers report a mistake by
 * throwing, with the path to the faulty place passed down as text, and ParseConfig turns the
 * exception into its error message. The caller's configuration is replaced at the very end, so a
 * failed parse leaves it as it was.
 */
#include "SimVisaConfig.h"

#include "ResourceName.h"
#include "VisaStatusTable.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <set>
#include <stdexcept>

namespace simvisa {

namespace {

using nlohmann::json;

// Both bounds are inclusive and match the 16-bit type through which GetAttribute later hands the
// value out.
struct AttributeKey {
    const char* key;
    int min;
    int max;
};

// Row i fills attributes[i], so the order must agree with AttributeIndex and with the id table
// that GetAttribute searches. A new key also has to be added to the list that ReadResource checks
// against.
constexpr AttributeKey kAttributeKeys[kAttributeCount] = {
    {"interfaceType", 0, 65535},
    {"manufacturerId", 0, 65535},
    {"modelCode", 0, 65535},
    {"slot", -32768, 32767},
    {"logicalAddress", -32768, 32767},
    {"gpibPrimaryAddress", 0, 65535},
    {"gpibSecondaryAddress", 0, 65535},
};

struct OperationName {
    const char* name;
    VisaOperation operation;
};

// The names must match exactly, including case. An operation missing here can't be given a fault
// from the configuration.
constexpr OperationName kOperations[] = {
    {"viOpen", VisaOperation::Open},       {"viWrite", VisaOperation::Write},
    {"viRead", VisaOperation::Read},       {"viClear", VisaOperation::Clear},
    {"viReadSTB", VisaOperation::ReadStb}, {"viAssertTrigger", VisaOperation::AssertTrigger},
};

// Being marked as never returning, it lets a function such as ReadStatus end in a failure without
// a return value.
[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

// Refuses unknown keys so that a misspelt setting doesn't pass unnoticed: "delay" for "delayMs"
// fails with a text like resources[0].faults[1]: unknown key "delay". Missing keys are left to the
// caller.
void CheckKeys(const json& object, const std::string& where, std::initializer_list<const char*> allowed)
{
    if (!object.is_object())
        Fail(where + " must be an object");
    const std::set<std::string> keys(allowed.begin(), allowed.end());
    for (const auto& item : object.items()) {
        if (!keys.count(item.key()))
            Fail(where + ": unknown key \"" + item.key() + "\"");
    }
}

// Takes a number, a name from the status table or a hexadecimal string. "VI_ERROR_TMO",
// "0xBFFF0015", 3221159957 and -1073807339 all stand for the same status.
ViStatus ReadStatus(const json& value, const std::string& where)
{
    if (value.is_number_integer()) {
        const long long number = value.get<long long>();
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::uint32_t>::max())
            Fail(where + ": status out of range");
        // Going through the unsigned type maps both ways of writing an error to one bit pattern:
        // 3221159957 and -1073807339 are both 0xBFFF0015.
        return static_cast<ViStatus>(static_cast<std::uint32_t>(number));
    }
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        ViStatus status = 0;
        if (StatusFromName(text, status))
            return status;
        // At most ten characters means at most eight digits after the prefix, so the value fits 32
        // bits. Checking the digits first matters because std::stoul would stop quietly at a wrong
        // character, and "0x" alone would make it throw a message without the path.
        const bool hex = text.size() > 2 && text.size() <= 10 &&
                         (text.rfind("0x", 0) == 0 || text.rfind("0X", 0) == 0) &&
                         text.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string::npos;
        if (hex)
            return static_cast<ViStatus>(static_cast<std::uint32_t>(std::stoul(text.substr(2), nullptr, 16)));
        Fail(where + ": unknown status \"" + text + "\"");
    }
    Fail(where + ": a status is a number or a name such as \"VI_ERROR_TMO\"");
}

// The parser stores whole numbers from 0 up as unsigned, so -1 and 1.5 fail the first test. The
// upper limit is checked in the wider type, before the value is narrowed to 32 bits.
std::uint32_t ReadCount(const json& value, const std::string& where)
{
    if (!value.is_number_unsigned() || value.get<unsigned long long>() > std::numeric_limits<std::uint32_t>::max())
        Fail(where + " must be a whole number of at least 0");
    return value.get<std::uint32_t>();
}

std::string ReadString(const json& value, const std::string& where)
{
    if (!value.is_string())
        Fail(where + " must be a string");
    return value.get<std::string>();
}

FaultConfig ReadFault(const json& object, const std::string& where, bool isSocket)
{
    CheckKeys(object, where,
              {"function", "call", "times", "prefix", "status", "timeout", "delayMs", "twice", "longer"});
    FaultConfig fault;
    // Reading a missing key from a const json object with [] is undefined, so each access in these
    // readers follows a contains check.
    if (!object.contains("function"))
        Fail(where + ": \"function\" is missing");
    const std::string function = ReadString(object["function"], where + ".function");
    bool known = false;
    for (const OperationName& entry : kOperations) {
        if (function == entry.name) {
            fault.operation = entry.operation;
            known = true;
        }
    }
    if (!known)
        Fail(where + ": unknown function \"" + function + "\"");
    // Comes after the function is known, because the other operations hand the faults an empty
    // text and a prefix would have nothing to match.
    if (object.contains("prefix")) {
        if (fault.operation != VisaOperation::Write && fault.operation != VisaOperation::Read)
            Fail(where + ": \"prefix\" applies to viWrite and viRead only");
        fault.prefix = ReadString(object["prefix"], where + ".prefix");
    }
    // Naming a call limits the fault to that one call unless "times" says otherwise, so "times"
    // has to be read afterwards: "call": 3 gives firstCall 3 and times 1, and adding "times": 2
    // turns the 1 into 2.
    if (object.contains("call")) {
        fault.firstCall = ReadCount(object["call"], where + ".call");
        if (fault.firstCall == 0)
            Fail(where + ".call counts from 1");
        fault.times = 1;
    }
    if (object.contains("times"))
        fault.times = ReadCount(object["times"], where + ".times");
    if (object.contains("status"))
        fault.status = ReadStatus(object["status"], where + ".status");
    // Shorthand for a status of VI_ERROR_TMO. It is read after "status" so that a clash between
    // the two can be seen; "timeout": false counts as not given.
    if (object.contains("timeout")) {
        if (!object["timeout"].is_boolean())
            Fail(where + ".timeout must be true or false");
        if (object["timeout"].get<bool>()) {
            if (fault.status)
                Fail(where + ": give \"status\" or \"timeout\", not both");
            fault.status = VI_ERROR_TMO;
        }
    }
    if (object.contains("delayMs"))
        fault.delayMs = ReadCount(object["delayMs"], where + ".delayMs");
    // The mere presence of either key is refused elsewhere, even as false or 0, because Read
    // applies these effects to a reply awaited over a socket.
    if (object.contains("twice") || object.contains("longer")) {
        if (fault.operation != VisaOperation::Read || !isSocket)
            Fail(where + ": \"twice\" and \"longer\" apply to viRead on socket resources only");
        if (object.contains("twice")) {
            if (!object["twice"].is_boolean())
                Fail(where + ".twice must be true or false");
            fault.twice = object["twice"].get<bool>();
        }
        if (object.contains("longer"))
            fault.longer = ReadCount(object["longer"], where + ".longer");
    }
    // A fault that would change nothing is taken as a mistake. That covers "delayMs": 0 or
    // "timeout": false with nothing beside it.
    if (!fault.status && fault.delayMs == 0 && !fault.twice && fault.longer == 0)
        Fail(where + ": a fault needs \"status\", \"timeout\", \"delayMs\", \"twice\" or \"longer\"");
    return fault;
}

void ReadInstrument(const json& object, const std::string& where, ResourceConfig& resource)
{
    // The allowed keys depend on the type, so CheckKeys can't run until the type is known and the
    // object test is needed here first.
    if (!object.is_object())
        Fail(where + " must be an object");
    // Without a "type" the instrument is an "r7320", so an empty object is valid and keeps the
    // defaults of that kind.
    const std::string type = object.contains("type") ? ReadString(object["type"], where + ".type") : "r7320";
    if (type == "idn") {
        CheckKeys(object, where, {"type", "idn"});
        if (!object.contains("idn"))
            Fail(where + ": an \"idn\" instrument needs its \"idn\" reply");
        resource.instrument = InstrumentKind::Idn;
        resource.idn = ReadString(object["idn"], where + ".idn");
        return;
    }
    if (type == "none") {
        CheckKeys(object, where, {"type"});
        resource.instrument = InstrumentKind::None;
        return;
    }
    if (type != "r7320")
        Fail(where + ": unknown type \"" + type + "\"");
    CheckKeys(object, where, {"type", "pll", "serial", "firmware"});
    resource.instrument = InstrumentKind::R7320;
    // "locked" changes nothing, since it describes the state that the defaults already stand for;
    // it is accepted so that it can be written out.
    if (object.contains("pll")) {
        const std::string pll = ReadString(object["pll"], where + ".pll");
        if (pll == "none")
            resource.r7320.pllInstalled = false;
        else if (pll == "unlocked")
            resource.r7320.pllUnlocked = true;
        else if (pll != "locked")
            Fail(where + ".pll is \"none\", \"locked\" or \"unlocked\"");
    }
    if (object.contains("serial"))
        resource.r7320.serialNumber = ReadString(object["serial"], where + ".serial");
    if (object.contains("firmware"))
        resource.r7320.firmwareRevision = ReadString(object["firmware"], where + ".firmware");
}

ResourceConfig ReadResource(const json& object, const std::string& where)
{
    CheckKeys(object, where, {"resource", "attributes", "openStatus", "instrument", "replyDelayMs", "faults"});
    if (!object.contains("resource"))
        Fail(where + ": \"resource\" is missing");
    const std::string name = ReadString(object["resource"], where + ".resource");
    ParsedResourceName parsed;
    if (!ParseResourceName(name, parsed))
        Fail(where + ": \"" + name + "\" is no VISA resource string");
    // Sockets obey stricter rules than other resources. The address is parsed here just to check
    // its form and isn't kept, so a bad host or port shows up while the configuration is read and
    // not at the first open.
    const bool isSocket = parsed.resourceClass == "SOCKET";
    SocketAddress address;
    if (isSocket && !ParseSocketResource(name, address))
        Fail(where + ": a socket resource is TCPIP[board]::host::port::SOCKET");

    // Starts from the values that follow from the name, so the attributes below change what they
    // mention and leave the rest.
    ResourceConfig resource = PlainResource(name);
    if (object.contains("attributes")) {
        const json& attributes = object["attributes"];
        CheckKeys(attributes, where + ".attributes",
                  {"interfaceType", "manufacturerId", "modelCode", "slot", "logicalAddress", "gpibPrimaryAddress",
                   "gpibSecondaryAddress"});
        for (int i = 0; i < kAttributeCount; ++i) {
            const AttributeKey& key = kAttributeKeys[i];
            if (!attributes.contains(key.key))
                continue;
            const json& value = attributes[key.key];
            // A null removes the attribute, even the interface type derived from the name, and
            // GetAttribute then reports it as unsupported. Leaving the key out keeps the value
            // instead.
            if (value.is_null()) {
                resource.attributes[i].reset();
                continue;
            }
            // Compared as long long so that a number too large for int is refused before get<int>
            // narrows it. A value written as 3.0 is no integer to the parser and fails too.
            if (!value.is_number_integer() || value.get<long long>() < key.min || value.get<long long>() > key.max)
                Fail(where + ".attributes." + key.key + " must be a whole number from " + std::to_string(key.min) +
                     " to " + std::to_string(key.max) + " or null");
            resource.attributes[i] = value.get<int>();
        }
    }
    if (object.contains("openStatus"))
        resource.openStatus = ReadStatus(object["openStatus"], where + ".openStatus");
    if (object.contains("instrument")) {
        if (isSocket)
            Fail(where + ": a socket resource talks to what listens at its address; it has no \"instrument\"");
        ReadInstrument(object["instrument"], where + ".instrument", resource);
    }
    if (object.contains("replyDelayMs"))
        resource.replyDelayMs = ReadCount(object["replyDelayMs"], where + ".replyDelayMs");
    if (object.contains("faults")) {
        const json& faults = object["faults"];
        if (!faults.is_array())
            Fail(where + ".faults must be a list");
        // The position becomes part of the path, counted from 0, so the second fault of the first
        // resource is named resources[0].faults[1].
        for (std::size_t i = 0; i < faults.size(); ++i)
            resource.faults.push_back(ReadFault(faults[i], where + ".faults[" + std::to_string(i) + "]", isSocket));
    }
    return resource;
}

} // namespace

// A name that doesn't parse gives a resource without an interface type rather than an error;
// ReadResource has checked its name before it calls this.
ResourceConfig PlainResource(const std::string& name)
{
    ResourceConfig resource;
    resource.name = name;
    ParsedResourceName parsed;
    if (ParseResourceName(name, parsed))
        resource.attributes[kIntfType] = parsed.interfaceType;
    return resource;
}

// Describes a single resource without any JSON. Its logical address repeats the 24 in the name,
// and the hexadecimal ids read back through GetAttribute as 4095 and 580.
SimVisaConfig DefaultConfig()
{
    SimVisaConfig config;
    ResourceConfig resource = PlainResource("GPIB-VXI0::24::INSTR");
    resource.attributes[kManfId] = 0xFFF;
    resource.attributes[kModelCode] = 0x244;
    resource.attributes[kSlot] = 3;
    resource.attributes[kLogicalAddress] = 24;
    config.resources.push_back(std::move(resource));
    return config;
}

bool ParseConfig(const std::string& text, SimVisaConfig& config, std::string& error)
{
    // The parser's own exceptions derive from std::exception like those from Fail, so malformed
    // JSON and a wrong setting reach the caller in the same way, as false with a message in error.
    try {
        const json root = json::parse(text);
        CheckKeys(root, "the configuration", {"defaultRMStatus", "resources"});
        // Filled separately from the caller's object, so a mistake in the last resource doesn't
        // leave the earlier ones half applied. An empty JSON object passes and keeps the defaults
        // of this type.
        SimVisaConfig parsed;
        if (root.contains("defaultRMStatus"))
            parsed.defaultRmStatus = ReadStatus(root["defaultRMStatus"], "defaultRMStatus");
        if (root.contains("resources")) {
            const json& resources = root["resources"];
            if (!resources.is_array())
                Fail("\"resources\" must be a list");
            std::set<std::string> seen;
            for (std::size_t i = 0; i < resources.size(); ++i) {
                ResourceConfig resource = ReadResource(resources[i], "resources[" + std::to_string(i) + "]");
                ParsedResourceName parsedName;
                // The result needs no check, since ReadResource has already refused names that
                // don't parse.
                ParseResourceName(resource.name, parsedName);
                // Duplicates are found by canonical name, so two spellings of one resource clash
                // as well. Lookups in Open use that form too, and a second entry would be
                // ambiguous there.
                if (!seen.insert(parsedName.canonical).second)
                    Fail("resources[" + std::to_string(i) + "]: \"" + resource.name + "\" is listed twice");
                parsed.resources.push_back(std::move(resource));
            }
        }
        config = std::move(parsed);
        return true;
    } catch (const std::exception& exception) {
        error = exception.what();
        return false;
    }
}

} // namespace simvisa
