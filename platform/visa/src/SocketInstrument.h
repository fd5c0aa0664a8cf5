// A raw TCP connection to an instrument that speaks newline-terminated SCPI, such as
// r7320-sim: "TCPIP[board]::host::port::SOCKET". A serial poll is emulated with
// "*STB?" and a bus trigger with "*TRG"; a device clear and a discard of input drop
// what has arrived unread. Once the peer has closed, every call answers
// VI_ERROR_CONN_LOST.
#ifndef SIMVISA_SOCKETINSTRUMENT_H
#define SIMVISA_SOCKETINSTRUMENT_H

#include "ResourceName.h"
#include "SimInstrument.h"

#include <memory>

namespace simvisa {

class SocketInstrument : public SimInstrument {
public:
    // Connects within the time; VI_ERROR_RSRC_NFOUND when nothing listens there.
    static ViStatus Connect(const SocketAddress& address, ViUInt32 timeoutMs,
                            std::unique_ptr<SocketInstrument>& connected);
    ~SocketInstrument() override;
    SocketInstrument(const SocketInstrument&) = delete;
    SocketInstrument& operator=(const SocketInstrument&) = delete;

    ViStatus Write(std::string_view message) override;
    ViStatus Read(std::size_t maxCount, ViUInt32 timeoutMs, std::string& piece, bool& complete) override;
    ViStatus Clear() override;
    ViStatus ReadStatusByte(ViUInt32 timeoutMs, ViUInt16& status) override;
    ViStatus Trigger() override;
    ViStatus DiscardInput(std::size_t& count) override;
    ViStatus AwaitReply(ViUInt32 timeoutMs, const ReplyRewrite& rewrite) override;

private:
    explicit SocketInstrument(int fd) : m_fd(fd) {}

    // Receives until a whole line or `maxCount` bytes wait, or the time-out passes.
    ViStatus ReceiveLine(std::size_t maxCount, ViUInt32 timeoutMs);
    // One recv; VI_ERROR_CONN_LOST (and closed for good) when the peer has gone.
    ViStatus ReceiveSome(int flags, std::size_t& count);

    int m_fd;
    bool m_peerClosed = false;
    std::string m_received; // arrived, not yet read
};

} // namespace simvisa

#endif
