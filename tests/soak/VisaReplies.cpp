#include "VisaReplies.h"

void VisaReplies::SkipToEnd() { NewTraffic(); }

VisaTraffic VisaReplies::NewTraffic()
{
    VisaTraffic traffic;
    std::string query; // the query written last, while its reply is still to come
    for (std::string& line : m_log.NewLines()) {
        const std::optional<SimVisaLogLine> entry = SimVisaLogTail::Split(line);
        traffic.lines.push_back(std::move(line));
        if (!entry) {
            continue;
        }
        const bool marker = entry->text.rfind('[', 0) == 0; // [clear], [stb N], [trigger], [discarded N]
        if (entry->text.rfind("[discarded ", 0) == 0) {
            ++m_discards;
        }
        if (entry->direction == '>') {
            traffic.writes.push_back(entry->text);
            query = !marker && entry->text.find('?') != std::string::npos ? entry->text : std::string();
        } else {
            if (!query.empty() && !marker) {
                traffic.replies[query] = entry->text;
            }
            query.clear();
        }
    }
    return traffic;
}
