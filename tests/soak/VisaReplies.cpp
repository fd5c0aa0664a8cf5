#include "VisaReplies.h"

#include <fstream>

void VisaReplies::SkipToEnd()
{
    NewTraffic();
}

VisaTraffic VisaReplies::NewTraffic()
{
    VisaTraffic traffic;
    std::ifstream log(m_path);
    if (!log) {
        return traffic;
    }
    log.seekg(m_offset);
    std::string query; // the query written last, while its reply is still to come
    for (std::string line; std::getline(log, line) && !log.eof();) {
        m_offset = log.tellg();
        traffic.lines.push_back(line);
        const std::string::size_type written = line.find(" > ");
        const std::string::size_type read = line.find(" < ");
        if (written != std::string::npos && (read == std::string::npos || written < read)) {
            const std::string message = line.substr(written + 3);
            traffic.writes.push_back(message);
            query = message.find('?') != std::string::npos && message.rfind('[', 0) != 0 ? message : std::string();
        } else if (read != std::string::npos) {
            const std::string reply = line.substr(read + 3);
            if (!query.empty() && reply.rfind('[', 0) != 0) {
                traffic.replies[query] = reply;
            }
            query.clear();
        }
    }
    return traffic;
}
