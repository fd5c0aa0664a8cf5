// What must hold after every act of the soak, whatever the act and the faults:
// the wait cursor is balanced, the main window is there with exactly one panel
// (one panel object with a dialog, the current one, and one panel dialog
// window) and exactly one Panels check mark, on that panel's item; no driver
// call is in progress; and after a Sync or Reset that reported nothing, every
// value the panel shows is the instrument's (its cache, and for the live
// instrument after a Sync also the reply the instrument gave).
//
// A failed refresh does not always say so: an instrument error whose error
// query then fails, or whose queue turns out empty, shows no box. A refresh
// counts as done when it showed no box, the instrument's last status is not a
// failure and no error query was written.
#ifndef SFP_TESTS_SOAK_SOAKCHECKER_H
#define SFP_TESTS_SOAK_SOAKCHECKER_H

#include <map>
#include <string>
#include <vector>

#include "VisaReplies.h"

class CSfpApp;
namespace classlib::testing {
class TestDriver;
}

class SoakChecker {
public:
    SoakChecker(classlib::testing::TestDriver& driver, CSfpApp& app) : m_driver(driver), m_app(app) {}

    // The problems found after an act; none when all holds.
    std::vector<std::string> AfterAct() const;
    // Whether a Sync or Reset that opened no box was done, by what it sent
    // (nothing for the simulated instrument).
    bool RefreshDone(const VisaTraffic& traffic) const;
    // After a refresh that was done: the shown values against the cache and,
    // when given, against the instrument's replies (query -> reply).
    std::vector<std::string> AfterRefresh(const std::map<std::string, std::string>& replies) const;

private:
    classlib::testing::TestDriver& m_driver;
    CSfpApp& m_app;
};

#endif
