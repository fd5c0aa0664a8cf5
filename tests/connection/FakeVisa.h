// A VISA of the tests' own, as a function table: resources scripted by the test,
// every session it hands out tracked. One FakeVisa exists at a time (the
// functions are plain functions and find it through a static pointer).
#ifndef SFP_TESTS_CONNECTION_FAKEVISA_H
#define SFP_TESTS_CONNECTION_FAKEVISA_H

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "connection/VisaFunctions.h"

struct FakeResource {
    std::string name;
    ViStatus openStatus = VI_SUCCESS;
    // Attribute -> (status, 16-bit value); an attribute not listed is not supported.
    std::map<ViAttr, std::pair<ViStatus, int>> attributes;
    ViStatus writeStatus = VI_SUCCESS;
    ViStatus readStatus = VI_SUCCESS;
    std::string reply;
};

// An instrument on VXI (interface type 2) or behind a GPIB-VXI interface (3).
FakeResource VxiResource(std::string name, int manufacturer = 0xFFF, int model = 0x244, int slot = 2,
                         int logicalAddress = 24, int interfaceType = 2);
// An instrument on GPIB (interface type 1): no slot, no logical address.
FakeResource GpibResource(std::string name, std::string reply = "CORVANE,R7320,0,1.0-1.0-1.0", int primary = 9,
                          int secondary = 3);

class FakeVisa {
public:
    FakeVisa();
    ~FakeVisa();
    FakeVisa(const FakeVisa&) = delete;
    FakeVisa& operator=(const FakeVisa&) = delete;

    VisaFunctions Functions() const;

    ViStatus openDefaultRMStatus = VI_SUCCESS;
    ViStatus findStatus = VI_SUCCESS;
    std::optional<ViUInt32> reportedCount; // default: the number of resources
    std::vector<FakeResource> resources;

    // Record.
    int findCalls = 0;
    std::vector<std::string> opened; // resource strings passed to viOpen, in order
    std::vector<std::string> writes; // texts written
    std::set<ViObject> openObjects; // resource manager, find list and sessions not closed
    int invalidCloses = 0; // closes of objects that were not open

    static FakeVisa* Current();

    // Internals used by the table's functions.
    ViObject NewObject();
    std::map<ViSession, std::size_t> sessionResource;
    std::size_t nextFound = 0;

private:
    ViObject m_nextObject = 100;
};

#endif
