// The message log that SIMVISA_LOG names: one line per message written or reply read,
// "<resource> > <text>" or "<resource> < <text>", and "> [clear]", "< [stb N]",
// "> [trigger]" for device clears, serial polls and triggers, and "- [close]" for
// an instrument session that was closed. Each line is appended
// with one write, so a reader sees whole lines as they happen.
#ifndef SIMVISA_VISALOG_H
#define SIMVISA_VISALOG_H

#include <string>
#include <string_view>

namespace simvisa {

class VisaLog {
public:
    // Empty: no log.
    void SetPath(std::string path) { m_path = std::move(path); }

    void Written(std::string_view resource, std::string_view message) { Append(resource, '>', message); }
    void Read(std::string_view resource, std::string_view reply) { Append(resource, '<', reply); }
    void Closed(std::string_view resource) { Append(resource, '-', "[close]"); }

private:
    void Append(std::string_view resource, char direction, std::string_view text) const;

    std::string m_path;
};

} // namespace simvisa

#endif
