// The simulator's SCPI parser: every input is answered or refused, never a crash,
// and the error queue stays bounded and drains.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "simulator/R7320Model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    r7320sim::R7320Model model;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)model.Process(text);
    // Byte-wise writes and partial reads, as a slow client sends and reads.
    model.Write(text);
    while (model.HasOutput()) {
        (void)model.ReadOutput(7);
    }
    model.DeviceClear();
    model.BusTrigger();
    (void)model.StatusByte();
    // The error queue answers "0,..." within a bounded number of reads.
    for (int i = 0; i < 64; ++i) {
        const auto replies = model.Process("SYST:ERR?\n");
        if (replies.size() != 1) {
            std::abort();
        }
        if (replies[0].rfind("0,", 0) == 0 || replies[0].rfind("+0,", 0) == 0) {
            return 0;
        }
    }
    std::abort(); // the queue did not drain
}
