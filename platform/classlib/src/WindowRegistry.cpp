// The registry of windows: handles given out as serial numbers, the record behind
// each, the widgets that belong to a window, and the freeing of destroyed
// windows' records once nothing running can reach them.
#include <QHash>

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "MenuImpl.h"
#include "Window.h"

namespace classlib::detail {

namespace {

std::unordered_map<HWND, std::unique_ptr<WindowRecord>>& Records()
{
    static auto* records = new std::unordered_map<HWND, std::unique_ptr<WindowRecord>>; // lives as long as the program
    return *records;
}

// The live windows in creation order (for LiveHandles, oldest first).
std::vector<HWND>& LiveOrder()
{
    static auto* live = new std::vector<HWND>;
    return *live;
}

// Destroyed windows whose records are still held.
std::vector<HWND>& Destroyed()
{
    static auto* destroyed = new std::vector<HWND>;
    return *destroyed;
}

int g_recordGuards = 0;
bool g_reclaimPosted = false;

QHash<const QWidget*, HWND>& WidgetMap()
{
    static auto* map = new QHash<const QWidget*, HWND>;
    return *map;
}

// From the message loop: with nothing running that could reach them, the
// records of destroyed windows are freed; otherwise the last guard asks again.
void PostReclaim()
{
    if (g_reclaimPosted || Destroyed().empty()) {
        return;
    }
    g_reclaimPosted = true;
    PostCall([] {
        g_reclaimPosted = false;
        if (g_recordGuards == 0) {
            for (HWND h : Destroyed()) {
                Records().erase(h);
            }
            Destroyed().clear();
        }
    });
}

} // namespace

HWND NewHandle(WindowKind kind)
{
    // Handles are serial numbers, never dereferenced; the desktop's comes first.
    static std::uintptr_t lastSerial = reinterpret_cast<std::uintptr_t>(DesktopHandle());
    HWND h = reinterpret_cast<HWND>(++lastSerial);
    auto record = std::make_unique<WindowRecord>();
    record->kind = kind;
    Records().emplace(h, std::move(record));
    LiveOrder().push_back(h);
    return h;
}

WindowRecord* Rec(HWND h)
{
    if (h == nullptr) {
        return nullptr;
    }
    if (h == DesktopHandle()) {
        static WindowRecord desktop;
        desktop.kind = WindowKind::Desktop;
        return &desktop;
    }
    auto it = Records().find(h);
    return it != Records().end() ? it->second.get() : nullptr;
}

bool IsAlive(HWND h)
{
    const WindowRecord* r = Rec(h);
    return r != nullptr && r->alive;
}

std::size_t WindowRecordCount() { return Records().size(); }

RecordGuard::RecordGuard() { ++g_recordGuards; }

RecordGuard::~RecordGuard()
{
    if (--g_recordGuards == 0) {
        PostReclaim();
    }
}

void MarkDestroyed(HWND h)
{
    auto& live = LiveOrder();
    live.erase(std::remove(live.begin(), live.end(), h), live.end());
    Destroyed().push_back(h);
}

void ClearLiveHandles() { LiveOrder().clear(); }

HWND HandleOfWidget(const QWidget* w)
{
    for (; w != nullptr; w = w->parentWidget()) {
        auto it = WidgetMap().constFind(w);
        if (it != WidgetMap().constEnd()) {
            return it.value();
        }
        // A window of Qt's own belongs to no window of ours, except the popup
        // of a list, which is part of its box.
        if (w->isWindow() && w->windowType() != Qt::Popup) {
            return nullptr;
        }
    }
    return nullptr;
}

void RegisterWidget(QWidget* w, HWND h) { WidgetMap().insert(w, h); }

void UnregisterWidget(const QWidget* w) { WidgetMap().remove(w); }

std::vector<HWND> LiveHandles() { return LiveOrder(); }

std::vector<HWND> LiveTopLevelHandles()
{
    std::vector<HWND> out;
    for (HWND h : LiveOrder()) {
        if (Rec(h)->parent == nullptr) {
            out.push_back(h);
        }
    }
    return out;
}

HWND FindChild(HWND parent, int id, bool recursive)
{
    if (!IsAlive(parent)) {
        return nullptr;
    }
    for (HWND c : Rec(parent)->children) {
        if (Rec(c)->alive && Rec(c)->id == id) {
            return c;
        }
    }
    if (recursive) {
        for (HWND c : Rec(parent)->children) {
            if (HWND found = FindChild(c, id, true)) {
                return found;
            }
        }
    }
    return nullptr;
}

CWnd* ObjectOf(HWND h) { return IsAlive(h) ? Rec(h)->permanent : nullptr; }

} // namespace classlib::detail
