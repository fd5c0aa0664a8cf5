// A private X server (Xvfb) on a display it picks itself, for start-ups timed
// under a real X server; ended with this object.
#ifndef SFP_BENCH_PRIVATEXSERVER_H
#define SFP_BENCH_PRIVATEXSERVER_H

#include <string>

#include "ChildProcess.h"

namespace bench {

class PrivateXServer {
public:
    // Starts Xvfb with one 1024 x 768 screen, no TCP; its errors go to `errorPath`.
    explicit PrivateXServer(const std::string& errorPath);
    ~PrivateXServer(); // ends the server; its error file goes too

    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // ":N", or empty when the server could not be started.
    const std::string& Display() const { return m_display; }

private:
    std::string m_errorPath;
    ChildProcess m_server;
    std::string m_display;
};

} // namespace bench

#endif
