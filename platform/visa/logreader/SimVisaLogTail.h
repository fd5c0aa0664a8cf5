// Reads the stand-in VISA's message log (SIMVISA_LOG) as it grows, for the tools
// that watch the program's traffic from outside: each line is
// "RESOURCE > message" for a write and "RESOURCE < reply" for a read ("RESOURCE -
// [close]", a closed session, is neither and is not taken apart).
#ifndef SFP_VISA_SIMVISALOGTAIL_H
#define SFP_VISA_SIMVISALOGTAIL_H

#include <optional>
#include <string>
#include <vector>

struct SimVisaLogLine {
    std::string resource;
    char direction = '>'; // '>' written, '<' read
    std::string text; // the message, the reply, or "[clear]", "[stb N]", "[trigger]"
};

class SimVisaLogTail {
public:
    explicit SimVisaLogTail(std::string path) : m_path(std::move(path)) {}

    // The complete lines appended since the last call; a line still being
    // written is left for the next call.
    std::vector<std::string> NewLines();

    // A log line taken apart; nothing for a line of another form. Resource
    // strings hold no blank, so the first blank ends the resource.
    static std::optional<SimVisaLogLine> Split(const std::string& line);

private:
    std::string m_path;
    std::streamoff m_offset = 0;
};

#endif
