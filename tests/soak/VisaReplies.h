// The stand-in VISA's message log as the soak reads it after a Sync or Reset:
// what was written since the last look, and each query with the reply read
// right after it.
#ifndef SFP_TESTS_SOAK_VISAREPLIES_H
#define SFP_TESTS_SOAK_VISAREPLIES_H

#include <map>
#include <string>
#include <vector>

#include "SimVisaLogTail.h"

struct VisaTraffic {
    std::vector<std::string> lines; // as logged
    std::vector<std::string> writes;
    // Query -> the last reply it got. A query whose read failed has no reply
    // line and is left out. A status query in the same message (";*STB?") is
    // taken off the query, and its status byte off the reply.
    std::map<std::string, std::string> replies;
};

class VisaReplies {
public:
    explicit VisaReplies(std::string path) : m_log(std::move(path)) {}

    // Skips what the log holds so far.
    void SkipToEnd();
    // The lines appended since the last call.
    VisaTraffic NewTraffic();
    // How often input that waited unread was discarded, in all lines read so far.
    long Discards() const { return m_discards; }

private:
    SimVisaLogTail m_log;
    long m_discards = 0;
};

#endif
