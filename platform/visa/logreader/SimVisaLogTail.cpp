/*
 * Follows a growing log by reopening it on each call and resuming at the remembered offset.
 */
#include "SimVisaLogTail.h"

#include <fstream>

std::vector<std::string> SimVisaLogTail::NewLines()
{
    std::vector<std::string> lines;
    std::ifstream log(m_path);
    if (!log) {
        return lines;
    }
    log.seekg(m_offset);
    // A last line without its newline sets end of file, so the loop stops before m_offset moves
    // and the next call reads that line from its start.
    for (std::string line; std::getline(log, line) && !log.eof();) {
        m_offset = log.tellg();
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<SimVisaLogLine> SimVisaLogTail::Split(const std::string& line)
{
    const std::string::size_type blank = line.find(' ');
    if (blank == std::string::npos || blank + 2 >= line.size() || line[blank + 2] != ' ' ||
        (line[blank + 1] != '>' && line[blank + 1] != '<')) {
        return std::nullopt;
    }
    return SimVisaLogLine{line.substr(0, blank), line[blank + 1], line.substr(blank + 3)};
}
