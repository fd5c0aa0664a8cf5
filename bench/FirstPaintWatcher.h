// Watches an X server from outside the programs it serves: for every top-level
// window, when it was first drawn on (its first damage, DAMAGE extension) after
// it was mapped, as this process's CLOCK_MONOTONIC time of the event's arrival.
// The same for any program, so a program and its reference are timed alike;
// the pointer is kept in the screen's corner, over neither.
#ifndef SFP_BENCH_FIRSTPAINTWATCHER_H
#define SFP_BENCH_FIRSTPAINTWATCHER_H

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct xcb_connection_t;

namespace bench {

class FirstPaintWatcher {
public:
    // Connects to `display`; Ready() tells whether it watches.
    explicit FirstPaintWatcher(const std::string& display);
    ~FirstPaintWatcher();

    bool Ready() const { return m_thread.joinable(); }
    // When `window` was first drawn on after being mapped; waits up to
    // `timeoutMs` for the event, as the watcher reads them on a thread of its own.
    std::optional<std::int64_t> FirstPaintNs(std::uint32_t window, int timeoutMs);

    FirstPaintWatcher(const FirstPaintWatcher&) = delete;
    FirstPaintWatcher& operator=(const FirstPaintWatcher&) = delete;

private:
    struct WindowTimes {
        bool mapped = false;
        std::optional<std::int64_t> firstPaintNs;
    };

    void Watch();
    void Handle(const void* event);

    xcb_connection_t* m_connection = nullptr;
    std::uint8_t m_damageNotify = 0; // the response type of a damage event
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::uint32_t, WindowTimes> m_windows; // a new window of a reused id starts afresh
    std::thread m_thread;
};

} // namespace bench

#endif
