// A driver entry-point table of the tests' own: records every call and answers
// as the test scripted. One FakeDriver exists at a time (the entry points are
// plain functions and find it through a static pointer).
#ifndef SFP_TESTS_INSTRUMENT_FAKEDRIVER_H
#define SFP_TESTS_INSTRUMENT_FAKEDRIVER_H

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "instrument/DriverEntryPoints.h"

struct DriverCall {
    std::string entryPoint; // "cmd", "cmdReal", "cmdInt", "cmdString_Q", "cmdReal64_Q", "cmdInt16_Q", "dcl", ...
    std::string text; // command, header or query
    double real = 0.0; // value of cmdReal
    int integer = 0; // value of cmdInt, maximum length of cmdString_Q
    ViSession session = 0;

    bool operator==(const DriverCall&) const = default;
};

struct QueuedError {
    int code = 0;
    std::string text;
};

class FakeDriver {
public:
    static constexpr ViSession kSession = 4711;

    FakeDriver();
    ~FakeDriver();
    FakeDriver(const FakeDriver&) = delete;
    FakeDriver& operator=(const FakeDriver&) = delete;

    static DriverEntryPoints EntryPoints();

    // Answers of the queries, by query text.
    std::map<std::string, std::string> stringReplies;
    std::map<std::string, double> realReplies;
    std::map<std::string, ViInt16> int16Replies;
    // Statuses by command, header or query text, or by entry point name for the
    // calls without text ("reset", "self_test", "error_query", ...). Default 0.
    std::map<std::string, ViStatus> statuses;

    // cvr7320_error_query hands these out, oldest first, then code 0 "No error".
    std::deque<QueuedError> errorQueue;
    // When set, cvr7320_error_query returns it and leaves the code untouched.
    ViStatus errorQueryStatus = 0;

    ViInt16 selfTestResult = 0;
    std::string selfTestMessage = "Self test passed";

    // Runs inside every call, after it was recorded (to look at the instrument mid-call).
    std::function<void(const DriverCall&)> duringCall;

    std::vector<DriverCall> calls;
    // Calls of one entry point.
    std::vector<DriverCall> CallsOf(const std::string& entryPoint) const;
    // Texts of every query, in order.
    std::vector<std::string> Queries() const;

    static FakeDriver& Current();

    ViStatus Record(DriverCall call);
    ViStatus StatusFor(const std::string& key) const;
};

#endif
