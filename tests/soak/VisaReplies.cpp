#include "VisaReplies.h"

#include <string_view>

namespace {

// On a stream the driver's status query rides in the query's message
// ("FREQ?;*STB?") and its reply comes last ("+1.00000000000000E+03;16").
constexpr std::string_view kStatusQuery = ";*STB?";

} // namespace

void VisaReplies::SkipToEnd() { NewTraffic(); }

VisaTraffic VisaReplies::NewTraffic()
{
    VisaTraffic traffic;
    std::string query; // the query written last, while its reply is still to come
    bool withStatus = false; // and the status query with it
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
            withStatus = query.ends_with(kStatusQuery);
            if (withStatus) {
                query.resize(query.size() - kStatusQuery.size());
                query = query.find('?') != std::string::npos ? query : std::string();
            }
        } else {
            const std::size_t statusStart = entry->text.rfind(';');
            if (!query.empty() && !marker && (!withStatus || statusStart != std::string::npos)) {
                traffic.replies[query] = withStatus ? entry->text.substr(0, statusStart) : entry->text;
            }
            query.clear();
        }
    }
    return traffic;
}
