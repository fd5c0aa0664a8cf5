/*
 * Opens the log anew on each call and continues from the offset kept after the last complete line.
 */
#include "VisaLogReader.h"

#include <fstream>

std::vector<std::string> VisaLogReader::NewWrites()
{
    std::vector<std::string> writes;
    std::ifstream log(m_path);
    // A log that does not exist yet counts as no messages.
    if (!log) {
        return writes;
    }
    log.seekg(m_offset);
    std::string line;
    while (std::getline(log, line)) {
        if (log.eof()) {
            break; // a line still being written; taken next time
        }
        m_offset = log.tellg();
        const std::string::size_type mark = line.find(" > ");
        if (mark != std::string::npos) {
            writes.push_back(line.substr(mark + 3));
        }
    }
    return writes;
}
