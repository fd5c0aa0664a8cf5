#include "PrivateXServer.h"

#include <cstdio>
#include <optional>

namespace bench {

PrivateXServer::PrivateXServer(const std::string& errorPath) : m_errorPath(errorPath)
{
    // -displayfd 1: the server takes the first free display and writes its
    // number to the pipe once it accepts connections.
    if (!m_server.Start("/usr/bin/Xvfb",
                        {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"},
                        EnvironmentWith({}), errorPath)) {
        return;
    }
    const std::optional<std::string> number = m_server.ReadLine();
    if (number && !number->empty()) {
        m_display = ":" + *number;
    }
}

PrivateXServer::~PrivateXServer()
{
    m_server.Terminate();
    m_server.Wait();
    std::remove(m_errorPath.c_str());
}

} // namespace bench
