/*
 * Appends one line per logged event, opening and closing the file each time, so no descriptor is
 * held between calls.
 */
#include "VisaLog.h"

#include <fcntl.h>
#include <unistd.h>

namespace simvisa {

void VisaLog::Append(std::string_view resource, char direction, std::string_view text) const
{
    if (m_path.empty())
        return;
    std::string line;
    // The 4 covers two spaces, the direction and the newline.
    line.reserve(resource.size() + text.size() + 4);
    line.append(resource);
    line += ' ';
    line += direction;
    line += ' ';
    line.append(text);
    line += '\n';
    const int fd = open(m_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    [[maybe_unused]] const ssize_t written = write(fd, line.data(), line.size());
    close(fd);
}

} // namespace simvisa
