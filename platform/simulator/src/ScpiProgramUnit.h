// One parsed program message unit: a header and its parameters.
#ifndef R7320SIM_SCPIPROGRAMUNIT_H
#define R7320SIM_SCPIPROGRAMUNIT_H

#include <string>
#include <vector>

namespace r7320sim {

struct ScpiParameter {
    enum class Type { Numeric, Character, String };
    Type type = Type::Character;
    double number = 0.0; // Numeric: the value without its suffix
    std::string text; // Character: the mnemonic as typed; String: the contents; Numeric: the suffix, if any
};

using ScpiParameters = std::vector<ScpiParameter>;

struct ScpiProgramUnit {
    bool common = false; // "*IDN?": mnemonics holds "IDN"
    bool rooted = false; // header began with ':'
    bool query = false;
    std::vector<std::string> mnemonics;
    ScpiParameters parameters;
};

} // namespace r7320sim

#endif
