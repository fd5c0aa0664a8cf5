/*
 * Checks resource strings and brings them to one spelling, so that different ways of writing a
 * resource compare equal. The string is put in upper case and split at "::", its first token gives
 * interface and board, and a missing board or class is filled in. The socket form builds on that
 * parse, then splits the original string again.
 */
#include "ResourceName.h"

#include <vector>

namespace simvisa {

namespace {

struct InterfacePrefix {
    const char* prefix;
    ViUInt16 type;
};

// "GPIB-VXI" before "GPIB": the longer prefix wins.
constexpr InterfacePrefix kInterfaces[] = {
    {"GPIB-VXI", VI_INTF_GPIB_VXI}, {"GPIB", VI_INTF_GPIB}, {"VXI", VI_INTF_VXI}, {"ASRL", VI_INTF_ASRL},
    {"TCPIP", VI_INTF_TCPIP},       {"USB", VI_INTF_USB},   {"PXI", 5},
};

constexpr const char* kClasses[] = {"INSTR", "SOCKET", "INTFC", "BACKPLANE", "SERVANT", "MEMACC", "RAW"};

std::string Upper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

std::vector<std::string> SplitTokens(std::string_view name)
{
    std::vector<std::string> tokens;
    for (;;) {
        const std::size_t separator = name.find("::");
        // With no separator left, the count is npos and the whole rest becomes the last token, so
        // the result holds at least one token even for an empty name.
        tokens.emplace_back(name.substr(0, separator));
        if (separator == std::string_view::npos)
            return tokens;
        name.remove_prefix(separator + 2);
    }
}

bool IsDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

} // namespace

bool ParseResourceName(std::string_view name, ParsedResourceName& parsed)
{
    std::vector<std::string> tokens = SplitTokens(Upper(name));
    for (const std::string& token : tokens) {
        if (token.empty())
            return false;
    }
    const InterfacePrefix* found = nullptr;
    for (const InterfacePrefix& entry : kInterfaces) {
        // rfind from position 0 can match only at the start. Were "GPIB" tried first on
        // "GPIB-VXI0", the rest "-VXI0" would fail the digit check below.
        if (tokens[0].rfind(entry.prefix, 0) == 0) {
            found = &entry;
            break;
        }
    }
    if (!found)
        return false;
    std::string board = tokens[0].substr(std::string_view(found->prefix).size());
    if (board.empty())
        board.assign(1, '0'); // not = "0": g++ 12 at -O2 warns falsely (-Wrestrict)
    // Four digits at most keep the number to 9999, which std::stoi and the ViUInt16 below can both
    // hold.
    if (!IsDigits(board) || board.size() > 4)
        return false;
    // Nothing fails from here on, so a refused name leaves `parsed` untouched.
    parsed.interfaceType = found->type;
    parsed.interfaceNumber = static_cast<ViUInt16>(std::stoi(board));
    tokens[0] = found->prefix + board;

    bool hasClass = false;
    for (const char* resourceClass : kClasses) {
        // The size check keeps the interface token itself from being taken for a class.
        if (tokens.size() > 1 && tokens.back() == resourceClass)
            hasClass = true;
    }
    if (!hasClass)
        tokens.emplace_back("INSTR");
    parsed.resourceClass = tokens.back();
    parsed.canonical.clear();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (i > 0)
            parsed.canonical += "::";
        // For example "gpib::9::3" becomes "GPIB0::9::3::INSTR".
        parsed.canonical += tokens[i];
    }
    return true;
}

bool ParseSocketResource(std::string_view name, SocketAddress& address)
{
    ParsedResourceName parsed;
    if (!ParseResourceName(name, parsed) || parsed.interfaceType != VI_INTF_TCPIP || parsed.resourceClass != "SOCKET")
        return false;
    // Split from the name as given, not from the canonical form, so the host keeps its letter
    // case.
    const std::vector<std::string> tokens = SplitTokens(name);
    // The length is checked before std::stoi, which would throw on a number too large for int. A
    // port of 99999 passes the length check and is refused by the range check.
    if (tokens.size() != 4 || !IsDigits(tokens[2]) || tokens[2].size() > 5 || std::stoi(tokens[2]) > 65535)
        return false;
    address.host = tokens[1];
    address.port = tokens[2];
    return true;
}

} // namespace simvisa
