// Reads the stand-in VISA's message log (SIMVISA_LOG) as it grows: each call
// returns the lines appended since the previous one.
#ifndef SFP_BENCH_VISALOGREADER_H
#define SFP_BENCH_VISALOGREADER_H

#include <string>
#include <vector>

class VisaLogReader {
public:
    explicit VisaLogReader(std::string path) : m_path(std::move(path)) {}

    // The messages written to any resource (the "> " lines, without the
    // resource) since the last call.
    std::vector<std::string> NewWrites();

private:
    std::string m_path;
    std::streamoff m_offset = 0;
};

#endif
