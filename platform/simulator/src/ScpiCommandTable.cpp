/*
 * Turns header patterns into lists of required and optional nodes and finds the entry a typed
 * header fits. Add splits a pattern once; Find tries the entries in the order they were added, so
 * an earlier pattern hides a later one that accepts the same header.
 */
#include "ScpiCommandTable.h"

#include "ScpiMnemonic.h"

namespace r7320sim {

namespace {

using Nodes = std::vector<ScpiCommandTable::Entry::Node>;

// Backtracks: an optional node is first skipped, then tried. With "[SOURce]:VOLTage" and
// "SOUR:VOLT", skipping fails on "SOUR", so SOURce then takes it.
bool MatchFrom(const Nodes& nodes, std::size_t node, const std::vector<std::string>& typed, std::size_t next)
{
    if (node == nodes.size())
        return next == typed.size();
    if (nodes[node].optional && MatchFrom(nodes, node + 1, typed, next))
        return true;
    return next < typed.size() && MatchesMnemonic(typed[next], nodes[node].mnemonic) &&
           MatchFrom(nodes, node + 1, typed, next + 1);
}

} // namespace

void ScpiCommandTable::Add(std::string_view pattern, ScpiSetHandler set, ScpiQueryHandler query)
{
    Entry entry;
    while (!pattern.empty()) {
        const std::size_t colon = pattern.find(':');
        std::string_view part = pattern.substr(0, colon);
        pattern = (colon == std::string_view::npos) ? std::string_view() : pattern.substr(colon + 1);
        Entry::Node node;
        if (part.size() >= 2 && part.front() == '[' && part.back() == ']') {
            node.optional = true;
            part = part.substr(1, part.size() - 2);
        }
        node.mnemonic.assign(part);
        entry.nodes.push_back(std::move(node));
    }
    entry.set = std::move(set);
    entry.query = std::move(query);
    m_entries.push_back(std::move(entry));
}

// The result points into m_entries, so a later Add can leave it dangling.
const ScpiCommandTable::Entry* ScpiCommandTable::Find(const std::vector<std::string>& mnemonics) const
{
    for (const Entry& entry : m_entries) {
        if (MatchFrom(entry.nodes, 0, mnemonics, 0))
            return &entry;
    }
    return nullptr;
}

} // namespace r7320sim
