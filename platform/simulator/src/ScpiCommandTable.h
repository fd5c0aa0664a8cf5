// The headers an instrument understands, each with its setter and query handler.
// A header pattern lists its nodes separated by ':'; a node in brackets may be left
// out: "[SOURce]:VOLTage:[AMPLitude]" matches "VOLT", "SOUR:VOLT:AMPL", "volt:ampl" ...
#ifndef R7320SIM_SCPICOMMANDTABLE_H
#define R7320SIM_SCPICOMMANDTABLE_H

#include "ScpiProgramUnit.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace r7320sim {

// Handlers answer 0 or a negative SCPI error number.
using ScpiSetHandler = std::function<int(const ScpiParameters&)>;
using ScpiQueryHandler = std::function<int(const ScpiParameters&, std::string& reply)>;

class ScpiCommandTable {
public:
    struct Entry {
        struct Node {
            std::string mnemonic;
            bool optional = false;
        };
        std::vector<Node> nodes;
        ScpiSetHandler set; // empty: the header is a query only
        ScpiQueryHandler query; // empty: the header takes no '?'
    };

    void Add(std::string_view pattern, ScpiSetHandler set, ScpiQueryHandler query);
    // The entry whose pattern matches the typed mnemonics, or null.
    const Entry* Find(const std::vector<std::string>& mnemonics) const;

private:
    std::vector<Entry> m_entries;
};

} // namespace r7320sim

#endif
