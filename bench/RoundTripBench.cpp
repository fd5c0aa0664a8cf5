// SCPI round trips to r7320-sim on loopback: one setting's query through the
// driver library and the stand-in VISA's SOCKET resource, as the program makes
// it, against a plain C client on a raw socket; then a committed value (the
// setting and its panel's two read-backs) and the start-up SyncAll of a live
// instrument on that path, each against the same messages from the plain client.
// Needs the stand-in VISA on LD_LIBRARY_PATH. Prints "name value" lines.
//
//   BENCH_QUERIES   queries per repetition (default 2000; a quarter as many
//                   commits); five repetitions each
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchClock.h"
#include "ChildProcess.h"
#include "RawScpiClient.h"
#include "classlib/CUserException.h"
#include "classlib/Library.h"
#include "connection/DriverLibrary.h"
#include "instrument/DriverEntryPoints.h"
#include "instrument/DriverInstrument.h"

namespace {

constexpr int kRepetitions = 5;
constexpr int kSyncRepetitions = 15;

// The Main panel's Enter in the frequency field: the command, then the read-backs
// of the frequency and the duty cycle.
constexpr const char* kCommitCommand = "FREQ 2200000";
const std::vector<const char*> kCommitReadBacks = {"FREQ?", "PULS:DCYC?"};

// What SyncAll asks, in its order: the modes first, then every other setting.
const std::vector<const char*> kSyncAllQueries = {
    "FUNC?",        "FREQ?",        "AM:STAT?",     "FM:STAT?",
    "SWE:STAT?",    "BM:STAT?",     "FSK:STAT?",    "VOLT:UNIT VPP;:VOLT?",
    "VOLT:OFFS?",   "PULS:DCYC?",   "OUTP:LOAD?",   "AM:SOUR?",
    "FM:INT:FUNC?", "AM:INT:FUNC?", "FM:INT:FREQ?", "AM:INT:FREQ?",
    "FM:DEV?",      "AM:DEPT?",     "SWE:TIME?",    "FREQ:STAR?",
    "FREQ:STOP?",   "SWE:SPAC?",    "TRIG:SOUR?",   "FUNC:USER?",
    "BM:SOUR?",     "BM:NCYC?",     "BM:PHAS?",     "BM:INT:RATE?",
    "TRIG:SLOP?",   "FSK:FREQ?",    "FSK:SOUR?",    "FSK:INT:RATE?",
};

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "bench_roundtrip: %s\n", what.c_str());
    std::exit(1);
}

// Time per call of `body` over `calls` calls, in microseconds.
template <class Body>
double MicrosecondsPerCall(int calls, Body body)
{
    const std::int64_t start = bench::MonotonicNs();
    for (int i = 0; i < calls; ++i) {
        body();
    }
    return static_cast<double>(bench::MonotonicNs() - start) / 1000.0 / calls;
}

} // namespace

int main()
{
    const int queries = std::max(1, std::atoi(std::getenv("BENCH_QUERIES") ? std::getenv("BENCH_QUERIES") : "2000"));

    bench::ChildProcess simulator;
    if (!simulator.Start(bench::ProgramFolder() + "r7320-sim", {"--port", "0", "--max-seconds", "600"},
                         bench::EnvironmentWith({}))) {
        Fail("cannot start r7320-sim");
    }
    const std::optional<std::string> portLine = simulator.ReadLine();
    const int port = portLine ? std::atoi(portLine->c_str()) : 0;
    if (port <= 0) {
        Fail("r7320-sim gave no port");
    }
    const std::string resource = "TCPIP0::127.0.0.1::" + std::to_string(port) + "::SOCKET";

    // The driver session as the program opens it: time-out 5000 ms, error detection on.
    HMODULE library = CDriverLibrary::Load();
    if (library == nullptr) {
        Fail("cannot load the driver library");
    }
    const std::optional<ViSession> session = CDriverLibrary::OpenSession(library, resource, false);
    if (!session) {
        Fail("cannot open " + resource + " (is the stand-in VISA on LD_LIBRARY_PATH?)");
    }
    auto queryReal = reinterpret_cast<decltype(&::cvr7320_cmdReal64_Q)>(GetProcAddress(library, "cvr7320_cmdReal64_Q"));
    auto detectErrors =
        reinterpret_cast<DriverErrorQueryDetectFunction>(GetProcAddress(library, "cvr7320_errorQueryDetect"));
    auto driverQuery = [&] {
        ViReal64 frequency = 0;
        if (queryReal(*session, "FREQ?", &frequency) < VI_SUCCESS) {
            Fail("driver query failed");
        }
    };
    const int raw = raw_scpi_connect(port);
    if (raw < 0) {
        Fail("plain client cannot connect");
    }
    char reply[256];
    auto plainQuery = [&](const char* query) {
        if (raw_scpi_query(raw, query, reply, sizeof reply) != 0) {
            Fail("plain client query failed");
        }
    };

    // The three take turns, so that a slow moment of the machine falls on all of them.
    std::vector<double> detected, undetected, plain;
    for (int r = 0; r < kRepetitions; ++r) {
        detected.push_back(MicrosecondsPerCall(queries, driverQuery));
        detectErrors(*session, VI_FALSE);
        undetected.push_back(MicrosecondsPerCall(queries, driverQuery));
        detectErrors(*session, VI_TRUE);
        plain.push_back(MicrosecondsPerCall(queries, [&] { plainQuery("FREQ?"); }));
    }

    std::vector<double> commit, plainCommit, syncAll, plainSync;
    {
        CDriverInstrument instrument(*session, library, InstrumentAddress{});
        const auto failed = [&](const char* what) {
            Fail(std::string(what) + " failed with status " + std::to_string(instrument.GetLastStatus()));
        };
        const int commits = std::max(1, queries / 4);
        for (int r = 0; r < kRepetitions; ++r) {
            commit.push_back(MicrosecondsPerCall(commits, [&] {
                try {
                    instrument.SetFrequency(2200000);
                    instrument.GetFrequency(1);
                    instrument.GetDutyCycle(1);
                } catch (const CUserException&) {
                    failed("the commit");
                }
            }));
            plainCommit.push_back(MicrosecondsPerCall(commits, [&] {
                if (raw_scpi_send(raw, kCommitCommand) != 0) {
                    Fail("plain client command failed");
                }
                for (const char* query : kCommitReadBacks) {
                    plainQuery(query);
                }
            }));
        }
        for (int r = 0; r < kSyncRepetitions; ++r) {
            syncAll.push_back(MicrosecondsPerCall(1, [&] {
                try {
                    instrument.SyncAll();
                } catch (const CUserException&) {
                    failed("SyncAll");
                }
            }));
            plainSync.push_back(MicrosecondsPerCall(1, [&] {
                for (const char* query : kSyncAllQueries) {
                    plainQuery(query);
                }
            }));
        }
    } // closes the session
    raw_scpi_close(raw);
    simulator.Terminate();
    simulator.Wait();

    std::printf("queries %d\nrepetitions %d\n", queries, kRepetitions);
    std::printf("query_driver_us %.2f\nquery_driver_nodetect_us %.2f\nquery_plain_us %.2f\n", bench::Median(detected),
                bench::Median(undetected), bench::Median(plain));
    std::printf("commit_readbacks %zu\ncommit_driver_us %.2f\ncommit_plain_us %.2f\n", kCommitReadBacks.size(),
                bench::Median(commit), bench::Median(plainCommit));
    std::printf("syncall_queries %zu\nsyncall_driver_us %.1f\nsyncall_plain_us %.1f\n", kSyncAllQueries.size(),
                bench::Median(syncAll), bench::Median(plainSync));
    return 0;
}
