// sfp_bench: runs every benchmark of the front panel and prints each figure
// beside a reference measured in the same run, with their ratio, so that a busy
// machine still gives comparable answers. Each probe is a process of its own,
// started with the environment it needs (see the probes' own comments).
//
//   BENCH_RUNS           start-ups per program (default 7; the median is shown)
//   BENCH_QUERIES        queries per repetition of the round trip (default 2000)
//   BENCH_IDLE_SECONDS   length of each idle window (default 3)
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "BenchClock.h"
#include "ChildProcess.h"

namespace {

using Changes = std::map<std::string, std::optional<std::string>>;
using Figures = std::map<std::string, std::string>;

// main fills these three before the first section runs. Program names and "../simvisa" are
// appended to g_bin with no separator, so it has to end in a slash.
std::string g_bin;
std::string g_simvisa;
std::string g_temp;

// A variable that is set but empty counts as unset and gives the fallback.
std::string Setting(const char* name, const char* fallback)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : fallback;
}

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "sfp_bench: %s\n", what.c_str());
    std::exit(1);
}

// The probes run headless; the stand-in VISA and its files only where a probe asks.
Changes Headless(Changes changes)
{
    // emplace leaves a key that is already present alone, so a probe's own LD_LIBRARY_PATH or
    // SIMVISA_LOG wins and only missing keys get the values here. Assigning instead would
    // overwrite what the probe asked for.
    changes.emplace("QT_QPA_PLATFORM", "offscreen");
    changes.emplace("LD_LIBRARY_PATH", std::nullopt);
    changes.emplace("SIMVISA_CONFIG", std::nullopt);
    changes.emplace("SIMVISA_LOG", std::nullopt);
    return changes;
}

struct ProbeRun {
    std::vector<std::string> lines;
    rusage usage{};
    // Read from bench::MonotonicNs just before the start. StartUp subtracts it from the probe's
    // painted_ns, so both have to come from the same clock.
    std::int64_t startedNs = 0;
};

// Starts one probe, collects its output until ReadLine has no more, and only then waits for the
// exit status and resource usage. A probe that cannot start or exits with a non-zero status ends
// the benchmark, so callers get figures from successful runs only.
ProbeRun RunProbe(const std::string& program, const Changes& changes)
{
    ProbeRun run;
    bench::ChildProcess child;
    // Qt's start-up notices would drown the figures; the errors of a probe that
    // fails are shown.
    const std::string errors = g_temp + "/" + program + ".err";
    // Taken before Start, so that creating the process counts towards the start-up time.
    run.startedNs = bench::MonotonicNs();
    if (!child.Start(g_bin + program, {}, bench::EnvironmentWith(Headless(changes)), errors)) {
        Fail("cannot start " + program);
    }
    while (std::optional<std::string> line = child.ReadLine()) {
        run.lines.push_back(*line);
    }
    const int status = child.Wait(&run.usage);
    if (status != 0) {
        std::ifstream text(errors);
        for (std::string line; std::getline(text, line);) {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
        Fail(program + " failed");
    }
    // main removes the temporary folder with rmdir, which needs it empty, so files made there are
    // deleted once they are used.
    std::remove(errors.c_str());
    return run;
}

// "name value" lines; a name given several times keeps its last value.
Figures FiguresOf(const ProbeRun& run)
{
    Figures figures;
    for (const std::string& line : run.lines) {
        // Only the first blank splits, so a value may hold blanks itself: "box_text Instrument
        // reports error" gives the name "box_text" and the rest as its value. A line without a
        // blank is skipped.
        const std::string::size_type blank = line.find(' ');
        if (blank != std::string::npos) {
            figures[line.substr(0, blank)] = line.substr(blank + 1);
        }
    }
    return figures;
}

// A missing name ends the run rather than passing for a measured 0.
double Number(const Figures& figures, const std::string& name)
{
    auto it = figures.find(name);
    if (it == figures.end()) {
        Fail("a probe did not report " + name);
    }
    return std::atof(it->second.c_str());
}

// 3 against 2 gives "1.50". A reference of 0 is a real case, as for actions and idle windows meant
// to send nothing: 0 against 0 gives "1.00", and anything else gives "-" instead of a division by
// zero.
std::string Ratio(double value, double reference)
{
    char text[32];
    if (reference == 0) {
        std::snprintf(text, sizeof text, "%s", value == 0 ? "1.00" : "-");
    } else {
        std::snprintf(text, sizeof text, "%.2f", value / reference);
    }
    return text;
}

void Row(const std::string& what, double value, const char* unit, const std::string& referenceName, double reference)
{
    std::printf("  %-44s %10.2f %-5s %-28s %10.2f %-5s ratio %s\n", what.c_str(), value, unit, referenceName.c_str(),
                reference, unit, Ratio(value, reference).c_str());
}

// The temporary stream closes at the end of the statement, so the text has been written out before
// a probe is started to read it.
void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// ---------------------------------------------------------------- start-up

struct StartUpConfig {
    const char* name;
    const char* program;
    int live; // what the program must have come up as; -1: not the program
    Changes changes;
    std::vector<double> milliseconds;
    std::vector<double> peakMiB;
    std::string boxes; // the message boxes the start answered
};

void StartUp()
{
    // Text that is not a number and values below 1 all give one run, so the medians are not asked
    // of an empty list.
    const int runs = std::max(1, std::atoi(Setting("BENCH_RUNS", "7").c_str()));
    // The first entry is the reference for the others: the printing loops below start at index 1
    // and compare with configs[0].
    std::vector<StartUpConfig> configs = {
        {"bare Qt window", "bench_qt_reference", -1, {}, {}, {}, {}},
        {"non-live (no VISA found)", "bench_sfp_app", 0, {}, {}, {}, {}},
        {"live (stand-in VISA, simulated R7320)", "bench_sfp_app", 1, {{"LD_LIBRARY_PATH", g_simvisa}}, {}, {}, {}},
    };
    // Taken in turns, so that a slow moment of the machine falls on all of them.
    for (int run = 0; run < runs; ++run) {
        for (StartUpConfig& config : configs) {
            const ProbeRun probe = RunProbe(config.program, config.changes);
            const Figures figures = FiguresOf(probe);
            const double painted = Number(figures, "painted_ns");
            // Stops a figure from being filed under the wrong heading, for example when the
            // non-live case finds a VISA library on the machine after all. The bare window has -1
            // and skips the check.
            if (config.live >= 0 && Number(figures, "live") != config.live) {
                Fail(std::string(config.name) + ": the program came up " + (config.live ? "non-live" : "live"));
            }
            if (figures.count("report") != 0) {
                config.boxes = figures.at("report");
            }
            // Nanoseconds to milliseconds: a start at 1,000,000,000 and a paint at 1,250,000,000
            // give 250 ms.
            config.milliseconds.push_back((painted - static_cast<double>(probe.startedNs)) / 1e6);
            // Linux gives ru_maxrss in KiB, so 51200 becomes 50 MiB.
            config.peakMiB.push_back(static_cast<double>(probe.usage.ru_maxrss) / 1024.0);
        }
    }
    const StartUpConfig& reference = configs[0];
    std::printf("\nStart-up: process start to the first painted Main panel (median of %d runs)\n", runs);
    for (std::size_t i = 1; i < configs.size(); ++i) {
        Row(configs[i].name, bench::Median(configs[i].milliseconds), "ms", reference.name,
            bench::Median(reference.milliseconds));
    }
    std::printf("Peak resident memory of the same runs (median)\n");
    for (std::size_t i = 1; i < configs.size(); ++i) {
        Row(configs[i].name, bench::Median(configs[i].peakMiB), "MiB", reference.name,
            bench::Median(reference.peakMiB));
    }
    for (const StartUpConfig& config : configs) {
        if (!config.boxes.empty()) {
            std::printf("  (%s: the start's message box \"%s\" answered at once)\n", config.name, config.boxes.c_str());
        }
    }
}

// ---------------------------------------------------------------- round trip

void RoundTrip()
{
    const Figures figures = FiguresOf(RunProbe(
        "bench_roundtrip", {{"LD_LIBRARY_PATH", g_simvisa}, {"BENCH_QUERIES", Setting("BENCH_QUERIES", "2000")}}));
    const double plain = Number(figures, "query_plain_us");
    std::printf("\nSCPI round trip to r7320-sim on loopback (median of %.0f repetitions of %.0f queries)\n",
                Number(figures, "repetitions"), Number(figures, "queries"));
    Row("\"FREQ?\": driver + stand-in VISA SOCKET", Number(figures, "query_driver_us"), "us", "plain C socket client",
        plain);
    // Set against the same plain figure as the row above, so the difference between the two rows
    // is the cost of error detection.
    Row("  the same without error detection", Number(figures, "query_driver_nodetect_us"), "us",
        "plain C socket client", plain);
    char what[64];
    std::snprintf(what, sizeof what, "committed value (set + %.0f read-backs)", Number(figures, "commit_readbacks"));
    Row(what, Number(figures, "commit_driver_us"), "us", "same messages, plain client",
        Number(figures, "commit_plain_us"));
    std::snprintf(what, sizeof what, "start-up SyncAll (%.0f queries)", Number(figures, "syncall_queries"));
    Row(what, Number(figures, "syncall_driver_us") / 1000.0, "ms", "same queries, plain client",
        Number(figures, "syncall_plain_us") / 1000.0);
    std::printf("  (error detection, as the program runs it, asks \"*STB?\" in the same message on a stream:\n"
                "   \"FREQ?;*STB?\"; the plain client checks nothing, and writes the command without waiting)\n");
}

// ---------------------------------------------------------------- traffic

void Traffic()
{
    // The probe reads this log itself and prints one summary line per action, so the file can go
    // as soon as the probe has ended.
    const std::string log = g_temp + "/traffic.log";
    const ProbeRun run = RunProbe("bench_traffic", {{"LD_LIBRARY_PATH", g_simvisa}, {"SIMVISA_LOG", log}});
    std::remove(log.c_str());
    std::printf("\nTraffic per action: messages written, from the stand-in VISA's log, beside the design's count\n");
    for (const std::string& line : run.lines) {
        char name[64] = {};
        int written = 0;
        int design = 0;
        int consumed = 0;
        // %n stores how many characters were read so far and does not add to the result, so a full
        // match returns 3. For "action sync 2 2 A | B" consumed is 16, and the messages start
        // there as "A | B". Other lines are skipped.
        if (std::sscanf(line.c_str(), "action %63s %d %d %n", name, &written, &design, &consumed) < 3) {
            continue;
        }
        std::printf("  %-22s %4d written   design %4d   ratio %s\n", name, written, design,
                    Ratio(written, design).c_str());
        const std::string messages = line.substr(static_cast<std::size_t>(consumed));
        // Short exchanges are listed in full. By the design's counts the mode toggle, with 8,
        // still is, while the sync with 32 and the start-up with 33 show their count alone.
        if (written > 0 && written <= 8) {
            std::printf("  %-22s %s\n", "", messages.c_str());
        }
    }
    std::printf("  (the spin was held for 40 repeats; start-up: the device clear, then SyncAll's 7 + 25 queries)\n");
}

// ---------------------------------------------------------------- idle

void Idle()
{
    // Kept as text and handed unchanged to both probes, so that their windows are asked to be
    // equally long.
    const std::string seconds = Setting("BENCH_IDLE_SECONDS", "3");
    const std::string config = g_temp + "/idle.json";
    const std::string log = g_temp + "/idle.log";
    // The Sync after the first window meets a time-out on its frequency query.
    WriteFile(config, R"({"resources": [{"resource": "GPIB-VXI0::24::INSTR",
        "attributes": {"interfaceType": 3, "manufacturerId": 4095, "modelCode": 580, "slot": 3, "logicalAddress": 24},
        "faults": [{"function": "viRead", "prefix": "FREQ?", "call": 2, "timeout": true}]}]})");
    const Figures program = FiguresOf(RunProbe("bench_sfp_app", {{"SFP_PROBE_MODE", "idle"},
                                                                 {"SFP_PROBE_IDLE_SECONDS", seconds},
                                                                 {"LD_LIBRARY_PATH", g_simvisa},
                                                                 {"SIMVISA_CONFIG", config},
                                                                 {"SIMVISA_LOG", log}}));
    const Figures reference =
        FiguresOf(RunProbe("bench_qt_reference", {{"SFP_PROBE_MODE", "idle"}, {"SFP_PROBE_IDLE_SECONDS", seconds}}));
    std::remove(config.c_str());
    std::remove(log.c_str());

    // The error report proves that the injected time-out struck. Without it the second window
    // would be ordinary idling and say nothing about the state after an error.
    if (program.count("report") == 0) {
        Fail("the idle probe's Sync met no fault: no error report to measure after");
    }
    const double window = Number(program, "window_s");
    // Counts become rates, each program's over its own reported window: 30 wake-ups in 3 s are 10
    // per second.
    const double referenceWakeups = Number(reference, "idle_wakeups") / Number(reference, "window_s");
    std::printf("\nIdle, live: %.1f s of the message loop before and after the first error report (\"%s\")\n", window,
                program.at("report").c_str());
    Row("wake-ups/s before the first error report", Number(program, "before_wakeups") / window, "/s",
        "bare Qt window, idle", referenceWakeups);
    Row("wake-ups/s after it (design: + 1/s, timer 1)", Number(program, "after_wakeups") / window, "/s",
        "bare Qt window, idle", referenceWakeups);
    Row("VISA messages/s before", Number(program, "before_messages") / window, "/s", "design", 0);
    Row("VISA messages/s after", Number(program, "after_messages") / window, "/s", "design", 0);
    std::printf("  (each window ends on one timer of the probe's own, in both programs)\n");
}

// ---------------------------------------------------------------- memory

void Memory()
{
    constexpr double kGoalKiB = 100;
    const Figures program =
        FiguresOf(RunProbe("bench_sfp_app", {{"SFP_PROBE_MODE", "memory"}, {"LD_LIBRARY_PATH", g_simvisa}}));
    const Figures reference = FiguresOf(RunProbe("bench_qt_reference", {{"SFP_PROBE_MODE", "memory"}}));
    // rfind with position 0 matches only at the very start, so this tests a prefix. It makes sure
    // that the triggers led to the expected instrument error before the growth per box is shown.
    if (program.count("box_text") == 0 || program.at("box_text").rfind("Instrument reports error: -211", 0) != 0) {
        Fail("the memory probe's triggers showed no instrument error");
    }
    std::printf("\nMemory kept with use, live: resident growth after a warm-up (goal: below %.0f KiB each)\n",
                kGoalKiB);
    Row("per 1000 panel switches", Number(program, "switch_kib_per_1000"), "KiB", "bare Qt: 1000 panels replaced",
        Number(reference, "switch_kib_per_1000"));
    Row("per 100 error boxes", Number(program, "box_kib_per_100"), "KiB", "bare Qt: 100 message boxes",
        Number(reference, "box_kib_per_100"));
    std::printf("  (%.0f boxes in all, \"%s\"; the reference's panel has 18 widgets, as the Main panel has windows)\n",
                Number(program, "boxes"), program.at("box_text").c_str());
}

} // namespace

int main()
{
    g_bin = bench::ProgramFolder();
    g_simvisa = g_bin + "../simvisa";
    // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer to a
    // literal.
    char temp[] = "/tmp/sfp-bench.XXXXXX";
    if (mkdtemp(temp) == nullptr) {
        Fail("cannot make a temporary folder");
    }
    g_temp = temp;

    std::printf("R7320 SFP benchmarks: every figure beside a reference measured in this run\n");
    StartUp();
    RoundTrip();
    Traffic();
    Idle();
    Memory();
    rmdir(g_temp.c_str());
    return 0;
}
