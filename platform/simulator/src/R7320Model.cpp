/*
 * Runs SCPI program messages against a set of simulated instrument settings and holds the reply
 * until it is read. Text is split at newlines, a message is parsed unit by unit, and a unit's
 * header is looked up in one of two command tables, whose handlers return 0 or a SCPI error
 * number. Errors go to the status structure, and replies are joined with semicolons into one
 * output string. Process fetches a reply right after its line has run, while Write leaves it for
 * ReadOutput. A new message that finds an unread reply discards it and records an error.
 */
#include "simulator/R7320Model.h"

#include "R7320SettingsCommands.h"
#include "ScpiCommandTable.h"
#include "ScpiErrors.h"
#include "ScpiFormat.h"
#include "ScpiMessageParser.h"
#include "ScpiParameterReader.h"
#include "ScpiStatus.h"

#include <algorithm>
#include <cmath>

namespace r7320sim {

namespace {

constexpr std::uint16_t kUnlockedReferenceBit = 0x40;

// Sets a register to a plain number from 0 to max, rounded.
ScpiSetHandler RegisterWrite(double max, std::function<void(int)> write)
{
    return [max, write = std::move(write)](const ScpiParameters& parameters) -> int {
        if (int error = ExpectParameterCount(parameters, 1))
            return error;
        double number = 0.0;
        if (int error = ReadPlainReal(parameters[0], ScpiUnits::None, number))
            return error;
        // The upper limit lies half a step above max to agree with the rounding: with max 255,
        // 255.4 stores 255 and 255.5 is refused. The check must come before write, because the
        // callers narrow the int to 8 or 16 bits.
        if (number < -0.5 || number >= max + 0.5)
            return kScpiDataOutOfRange;
        write(static_cast<int>(std::lround(number)));
        return 0;
    };
}

ScpiQueryHandler IntegerQuery(std::function<long long()> read)
{
    return [read = std::move(read)](const ScpiParameters& parameters, std::string& reply) {
        if (int error = ExpectParameterCount(parameters, 0))
            return error;
        reply = FormatInteger(read());
        return 0;
    };
}

ScpiQueryHandler TextQuery(std::function<std::string()> read)
{
    return [read = std::move(read)](const ScpiParameters& parameters, std::string& reply) {
        // The count is checked before read runs, so a query refused for a stray parameter does not
        // take an entry off the error queue.
        if (int error = ExpectParameterCount(parameters, 0))
            return error;
        reply = read();
        return 0;
    };
}

// The action's own error number is passed on, which is how *TRG reports a trigger that was
// ignored.
ScpiSetHandler Action(std::function<int()> act)
{
    return [act = std::move(act)](const ScpiParameters& parameters) {
        if (int error = ExpectParameterCount(parameters, 0))
            return error;
        return act();
    };
}

} // namespace

// The parser's tables and the status structure; the model keeps the settings.
class R7320Model::Impl {
public:
    // The handlers capture this object and m_settingsCommands by address, so an Impl must stay
    // where it was built; the model keeps it behind a pointer.
    explicit Impl(R7320Model& model) : m_model(model), m_settingsCommands(model.m_settings)
    {
        m_settingsCommands.Register(m_commands);
        RegisterSystemCommands();
        RegisterCommonCommands();
    }

    // Runs one unit and returns its error number without queueing it; the caller does that. The
    // path is carried from unit to unit of a message and is empty at its start.
    int Execute(const ScpiProgramUnit& unit, std::vector<std::string>& path, std::string& reply)
    {
        const ScpiCommandTable::Entry* entry = nullptr;
        std::vector<std::string> header;
        if (unit.common) {
            entry = m_common.Find(unit.mnemonics);
        } else {
            header = unit.rooted ? unit.mnemonics : path;
            // A header without a leading colon continues from the path. In "VOLT:OFFS 1;UNIT VRMS"
            // the first unit leaves the path at VOLT, so the second is looked up as VOLT:UNIT.
            // Common commands neither use nor change the path.
            if (!unit.rooted)
                header.insert(header.end(), unit.mnemonics.begin(), unit.mnemonics.end());
            entry = m_commands.Find(header);
        }
        // A header may exist in one form only: "*RST?" is as undefined as an unknown name, because
        // its query handler is null. Without this test the empty handler would be called.
        if (!entry || (unit.query ? !entry->query : !entry->set))
            return kScpiUndefinedHeader;
        if (!unit.common) {
            header.pop_back();
            path = std::move(header); // the following units are relative to this node
        }
        return unit.query ? entry->query(unit.parameters, reply) : entry->set(unit.parameters);
    }

    // The bus trigger, counted only with the trigger source BUS.
    int Trigger()
    {
        // Both *TRG and the trigger from the bus interface come through here, so they obey the
        // same rule.
        if (m_model.m_settings.triggerSource != TriggerSource::Bus)
            return kScpiTriggerIgnored;
        ++m_model.m_triggerCount;
        return 0;
    }

    ScpiStatus m_status;
    std::size_t m_repliesInMessage = 0; // replies of the message being executed

private:
    void RegisterSystemCommands()
    {
        m_commands.Add("SYSTem:ERRor:[NEXT]", nullptr, TextQuery([this] { return m_status.PopError(); }));
        m_commands.Add("SYSTem:VERSion", nullptr, TextQuery([] { return std::string("1992.0"); }));
        m_commands.Add("STATus:QUEStionable:CONDition", nullptr,
                       IntegerQuery([this] { return m_status.QuestionableCondition(); }));
        m_commands.Add("STATus:QUEStionable:[EVENt]", nullptr,
                       IntegerQuery([this] { return m_status.TakeQuestionableEvent(); }));
        m_commands.Add(
            "STATus:QUEStionable:ENABle",
            RegisterWrite(65535,
                          [this](int value) { m_status.SetQuestionableEnable(static_cast<std::uint16_t>(value)); }),
            IntegerQuery([this] { return m_status.QuestionableEnable(); }));
        m_commands.Add("STATus:PRESet", Action([this] {
                           m_status.Preset();
                           return 0;
                       }),
                       nullptr);
    }

    void RegisterCommonCommands()
    {
        // The lambdas below refer to the model's own options, not to a copy, and those live as
        // long as the handlers do.
        const R7320Options& options = m_model.m_options;
        m_common.Add("IDN", nullptr, TextQuery([&options] {
                         return "CORVANE,R7320," + options.serialNumber + "," + options.firmwareRevision;
                     }));
        m_common.Add("OPT", nullptr,
                     TextQuery([&options] { return std::string(options.pllInstalled ? "1:PLL" : "0"); }));
        m_common.Add("TST", nullptr, IntegerQuery([] { return 0; }));
        // A command has finished by the time its handler returns, so the event is set at once, the
        // query replies 1 and *WAI has nothing to wait for.
        m_common.Add("OPC", Action([this] {
                         m_status.SetEvent(ScpiStatus::kOperationCompleteEvent);
                         return 0;
                     }),
                     IntegerQuery([] { return 1; }));
        m_common.Add("WAI", Action([] { return 0; }), nullptr);
        m_common.Add("CLS", Action([this] {
                         m_status.Clear();
                         return 0;
                     }),
                     nullptr);
        m_common.Add("RST", Action([this] {
                         // Assigned in place, so the settings commands go on working with the same
                         // object. The error queue, the status registers and the trigger count are
                         // not touched.
                         m_model.m_settings = R7320Settings{};
                         return 0;
                     }),
                     nullptr);
        m_common.Add("TRG", Action([this] { return Trigger(); }), nullptr);
        m_common.Add("ESR", nullptr, IntegerQuery([this] { return m_status.TakeEventStatus(); }));
        m_common.Add(
            "ESE", RegisterWrite(255, [this](int value) { m_status.SetEventEnable(static_cast<std::uint8_t>(value)); }),
            IntegerQuery([this] { return m_status.EventEnable(); }));
        m_common.Add(
            "SRE",
            RegisterWrite(255,
                          [this](int value) { m_status.SetServiceRequestEnable(static_cast<std::uint8_t>(value)); }),
            IntegerQuery([this] { return m_status.ServiceRequestEnable(); }));
        // While a message runs, its replies are not yet in the output, so they are counted
        // separately. In "*IDN?;*STB?" the count is 1 when *STB? runs and the status byte shows
        // output; for "*STB?" alone it is 0.
        m_common.Add("STB", nullptr, IntegerQuery([this] {
                         return m_status.StatusByte(m_model.HasOutput() || m_repliesInMessage > 0);
                     }));
    }

    R7320Model& m_model;
    R7320SettingsCommands m_settingsCommands;
    ScpiCommandTable m_commands;
    ScpiCommandTable m_common;
};

R7320Model::R7320Model(R7320Options options) : m_options(std::move(options)), m_impl(std::make_unique<Impl>(*this))
{
    // The unlocked condition needs both options: pllUnlocked has no effect when no PLL is
    // installed.
    if (m_options.pllInstalled && m_options.pllUnlocked)
        m_impl->m_status.SetQuestionableCondition(kUnlockedReferenceBit);
}

// Defined here because Impl is a complete type only in this file, and the unique_ptr needs that to
// delete it.
R7320Model::~R7320Model() = default;

// Returns one string per line that produced output, so lines with commands alone add no entry and
// the results cannot be matched to lines by index.
std::vector<std::string> R7320Model::Process(std::string_view text)
{
    std::vector<std::string> responses;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        Write(text.substr(0, newline));
        if (HasOutput()) {
            std::string response = ReadOutput(m_output.size());
            response.pop_back(); // the terminator
            responses.push_back(std::move(response));
        }
        text = (newline == std::string_view::npos) ? std::string_view() : text.substr(newline + 1);
    }
    return responses;
}

// Replies are not collected between lines. If two lines in one text both hold queries, the second
// discards the first reply and queues a query error.
void R7320Model::Write(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        ExecuteMessage(text.substr(0, newline));
        text = (newline == std::string_view::npos) ? std::string_view() : text.substr(newline + 1);
    }
}

void R7320Model::ExecuteMessage(std::string_view message)
{
    // The cast matters where char is signed: bytes above 127 would be negative and count as
    // blanks. Blank lines return before the next check, so they leave an unread reply in place.
    if (std::all_of(message.begin(), message.end(), [](char c) { return static_cast<unsigned char>(c) <= 32; }))
        return; // an empty message
    ScpiStatus& status = m_impl->m_status;
    if (HasOutput()) {
        m_output.clear();
        status.PushError(kScpiQueryInterrupted);
    }
    // A message that is too long is dropped whole, not cut, but by then it has already discarded
    // an unread reply.
    if (message.size() > kMaxMessageLength) {
        status.PushError(kScpiInputBufferOverrun);
        return;
    }
    ScpiMessageParser parser(message);
    std::vector<std::string> path;
    std::string response;
    m_impl->m_repliesInMessage = 0;
    ScpiProgramUnit unit;
    int error = 0;
    for (;;) {
        const ScpiMessageParser::Result result = parser.Next(unit, error);
        if (result == ScpiMessageParser::Result::End)
            break;
        if (result == ScpiMessageParser::Result::Error) {
            status.PushError(error);
            break;
        }
        std::string reply;
        error = m_impl->Execute(unit, path, reply);
        // Other errors skip only their own unit. The failed unit's reply is dropped and not
        // counted, so no stray semicolon appears.
        if (error != 0) {
            status.PushError(error);
            if (IsScpiCommandError(error))
                break; // the rest of a message with a command error is not run
            continue;
        }
        if (unit.query) {
            if (m_impl->m_repliesInMessage++ > 0)
                response += ';';
            response += reply;
        }
    }
    // The output is set even if a later unit failed, so replies gathered before an error can still
    // be read.
    if (m_impl->m_repliesInMessage > 0)
        m_output = response + '\n';
    m_impl->m_repliesInMessage = 0;
}

// Allows reading in pieces: "1\n" read one byte at a time gives "1" and then the newline. Until
// the newline is taken too, the reply counts as unread.
std::string R7320Model::ReadOutput(std::size_t maxBytes)
{
    const std::size_t count = std::min(maxBytes, m_output.size());
    std::string piece = m_output.substr(0, count);
    m_output.erase(0, count);
    return piece;
}

// Settings, status registers and queued errors stay as they are.
void R7320Model::DeviceClear() { m_output.clear(); }

void R7320Model::BusTrigger()
{
    // No message is running here, so the error has to be queued on the spot; for *TRG the message
    // loop does it.
    if (int error = m_impl->Trigger())
        m_impl->m_status.PushError(error);
}

std::uint8_t R7320Model::StatusByte() const { return m_impl->m_status.StatusByte(HasOutput()); }

void R7320Model::ReportInputOverrun() { m_impl->m_status.PushError(kScpiInputBufferOverrun); }

std::size_t R7320Model::ErrorCount() const { return m_impl->m_status.ErrorCount(); }

} // namespace r7320sim
