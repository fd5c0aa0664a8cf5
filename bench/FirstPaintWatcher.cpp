/*
 * A second X client times other programs' windows. The constructor asks the server for events on
 * the root's children and then starts a thread, where Watch reads the events and Handle turns them
 * into per-window state: created, mapped, first painted. FirstPaintNs, called from another thread,
 * waits on that state, so the window map is touched only under the mutex. A failed connection or a
 * server without DAMAGE leaves the thread unstarted.
 */
#include "FirstPaintWatcher.h"

#include <chrono>
#include <cstdlib>

#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include "BenchClock.h"

namespace bench {

FirstPaintWatcher::FirstPaintWatcher(const std::string& display)
{
    int screenNumber = 0;
    m_connection = xcb_connect(display.c_str(), &screenNumber);
    if (xcb_connection_has_error(m_connection) != 0) {
        return;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) {
        return;
    }
    // The server assigns extension event numbers at run time, so the damage event's number is its
    // base plus an offset and must be kept for Handle.
    m_damageNotify = static_cast<std::uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
    // The extension answers only once its version has been asked.
    std::free(xcb_damage_query_version_reply(
        m_connection, xcb_damage_query_version(m_connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    // Creation and mapping of the root's children: the programs' top-level windows.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, screens.data->root, XCB_CW_EVENT_MASK, &mask);
    // The pointer in the screen's far corner, over no program's window: a window
    // that opens under it loads the cursor of the widget there, which would time
    // where a window happens to be placed.
    xcb_warp_pointer(m_connection, XCB_NONE, screens.data->root, 0, 0, 0, 0,
                     static_cast<std::int16_t>(screens.data->width_in_pixels - 1),
                     static_cast<std::int16_t>(screens.data->height_in_pixels - 1));
    xcb_flush(m_connection);
    m_thread = std::thread([this] { Watch(); });
}

FirstPaintWatcher::~FirstPaintWatcher()
{
    m_stop = true;
    // The thread still uses the connection, so it is joined before the disconnect; it notices the
    // stop flag after at most one poll time-out.
    if (m_thread.joinable()) {
        m_thread.join();
    }
    xcb_disconnect(m_connection);
}

std::optional<std::int64_t> FirstPaintWatcher::FirstPaintNs(std::uint32_t window, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The wait releases the mutex, which lets Handle record the paint. A paint recorded before the
    // call returns at once; a time-out gives nullopt.
    m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        auto it = m_windows.find(window);
        return it != m_windows.end() && it->second.firstPaintNs.has_value();
    });
    auto it = m_windows.find(window);
    return it != m_windows.end() ? it->second.firstPaintNs : std::nullopt;
}

void FirstPaintWatcher::Watch()
{
    pollfd connection{xcb_get_file_descriptor(m_connection), POLLIN, 0};
    while (!m_stop && xcb_connection_has_error(m_connection) == 0) {
        // The 50 ms limit lets the loop look at the stop flag while no events arrive. The inner
        // loop then empties the queue, since one read can bring in several events.
        poll(&connection, 1, 50);
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            Handle(event);
            std::free(event);
        }
    }
}

void FirstPaintWatcher::Handle(const void* event)
{
    // Taken before the lock, so that waiting for the mutex does not add to the paint time.
    const std::int64_t now = MonotonicNs();
    // The top bit marks events sent by another client: 144 & 0x7F gives 16, XCB_CREATE_NOTIFY.
    const std::uint8_t type = static_cast<const xcb_generic_event_t*>(event)->response_type & 0x7F;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (type == XCB_CREATE_NOTIFY) {
        const auto* created = static_cast<const xcb_create_notify_event_t*>(event);
        m_windows[created->window] = WindowTimes{};
        // One report, at the first drawing; the damage ends with its window.
        xcb_damage_create(m_connection, xcb_generate_id(m_connection), created->window,
                          XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(m_connection);
    } else if (type == XCB_MAP_NOTIFY) {
        m_windows[static_cast<const xcb_map_notify_event_t*>(event)->window].mapped = true;
    } else if (type == m_damageNotify) {
        auto it = m_windows.find(static_cast<const xcb_damage_notify_event_t*>(event)->drawable);
        // Damage before mapping is ignored, and a recorded time is never overwritten.
        if (it != m_windows.end() && it->second.mapped && !it->second.firstPaintNs) {
            it->second.firstPaintNs = now;
            m_changed.notify_all();
        }
    }
}

} // namespace bench
