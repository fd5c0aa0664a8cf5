// A raw TCP connection to an instrument that speaks newline-terminated SCPI, such as
// r7320-sim: "TCPIP[board]::host::port::SOCKET". A serial poll is emulated with
// "*STB?" and a bus trigger with "*TRG"; a device clear drops what has arrived unread.
#ifndef SIMVISA_SOCKETINSTRUMENT_H
#define SIMVISA_SOCKETINSTRUMENT_H

#include "ResourceName.h"
#include "SimInstrument.h"

#include <memory>

namespace simvisa {

class SocketInstrument : public SimInstrument {
public:
    // Connects within the time; VI_ERROR_RSRC_NFOUND when nothing listens there.
    static ViStatus Connect(const SocketAddress& address, ViUInt32 timeoutMs, std::unique_ptr<SocketInstrument>& connected);
    ~SocketInstrument() override;
    SocketInstrument(const SocketInstrument&) = delete;
    SocketInstrument& operator=(const SocketInstrument&) = delete;

    ViStatus Write(std::string_view message) override;
    ViStatus Read(std::size_t maxCount, ViUInt32 timeoutMs, std::string& piece, bool& complete) override;
    ViStatus Clear() override;
    ViStatus ReadStatusByte(ViUInt32 timeoutMs, ViUInt16& status) override;
    ViStatus Trigger() override;

private:
    explicit SocketInstrument(int fd) : m_fd(fd) {}

    int m_fd;
    std::string m_received;  // arrived, not yet read
};

}

#endif
