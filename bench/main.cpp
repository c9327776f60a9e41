// Times the plug-ins through their tables, and prints each operation in copies: its best time divided by the
// best time, in the same run, of copying the picture row by row.
//
//   bench PLUGIN_FOLDER [--benchmark_filter=REGEX]
//
// The plug-ins whose CPU switch is held off are taken from PLUGIN_FOLDER-sse2.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "bench/operations.h"

namespace {

constexpr Studio inMemory{4000, 3000};
constexpr Studio largeWindows{2000, 1500, 16 << 20};
constexpr Studio smallWindows{2000, 200, 1 << 20};
constexpr int repetitions = 9;

// What one call on mapped pictures takes.
struct Cost {
    int windows = 0;
    int heapKiB = 0;
};

struct Result {
    double milliseconds = 1e9, sse2Milliseconds = 1e9;
    Cost inLargeWindows, inSmallWindows;
};

struct Results {
    double copyMilliseconds = 1e9;
    std::map<std::string, Result> byName;
};

std::function<void()> Copying(const Studio& studio) {
    constexpr int fourBytes = 7;
    const standin::Ref from = studio.Picture(fourBytes), to = studio.Picture(fourBytes);
    const auto pixels = [](const standin::Ref& picture) {
        return picture.Get("Memory").Object().As<standin::MemoryBlock>().pointer;
    };
    return [=, rowSize = static_cast<std::size_t>(from.Get("RowSize").Integer())] {
        const standin::Byte* in = pixels(from);
        standin::Byte* out = pixels(to);
        for (int y = 0; y < studio.height; ++y) std::memcpy(out + y * rowSize, in + y * rowSize, rowSize);
    };
}

// Leaves a mapped picture's window at the top.
standin::Bytes LastRowOf(const standin::Ref& picture) {
    const standin::Ref row = picture.Call("Row", picture.Get("Height").Integer() - 1).Object();
    picture.Call("RawRow", 0);
    return row.As<standin::MemoryBlock>().bytes;
}

// Runs the work for the first time, when its pictures still hold noise and any change to them shows.
Cost Rehearse(const Work& work) {
    using standin::ledger;
    const standin::Bytes before = work.changes ? LastRowOf(work.changes) : standin::Bytes{};
    ledger.windowsMapped = 0;
    ledger.heapBytesTaken = 0;
    work.run();
    const Cost cost{ledger.windowsMapped, static_cast<int>(ledger.heapBytesTaken / 1024)};
    if (work.changes && LastRowOf(work.changes) == before) {
        throw std::runtime_error("the operation changed nothing");
    }
    return cost;
}

void KeepBestTime(double& milliseconds, const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    milliseconds = std::min(milliseconds, taken.count());
}

struct SilentReporter : benchmark::BenchmarkReporter {
    bool ReportContext(const Context& /*context*/) override { return true; }
    void ReportRuns(const std::vector<Run>& /*runs*/) override {}
};

// Measures the rows that the filter matches, with the plug-ins of one folder.
void Measure(Results& results, const std::string& folder, bool isSse2) {
    standin::Host host;
    host.Load(folder);
    const auto copy = Copying(inMemory);

    for (const Operation& operation : Operations()) {
        const auto time = [&, operation](benchmark::State& state) {
            // The yardstick is taken anew before every operation, and its best time of all counts.
            for (int i = 0; i < repetitions; ++i) KeepBestTime(results.copyMilliseconds, copy);
            Result& result = results.byName[operation.name];
            if (!isSse2) {
                result.inLargeWindows = Rehearse(operation.prepare(largeWindows));
                result.inSmallWindows = Rehearse(operation.prepare(smallWindows));
            }
            const Work work = operation.prepare(inMemory);
            Rehearse(work);
            for ([[maybe_unused]] auto iteration : state) {
                KeepBestTime(isSse2 ? result.sse2Milliseconds : result.milliseconds, work.run);
            }
        };
        benchmark::RegisterBenchmark(operation.name.c_str(), time)->Iterations(repetitions);
    }
    for (const WindowCase& windowCase : WindowCases()) {
        const auto count = [&, windowCase](benchmark::State& state) {
            for ([[maybe_unused]] auto iteration : state) {
                if (isSse2) continue;  // the count is the same
                results.byName[windowCase.name].inSmallWindows = Rehearse(windowCase.prepare(smallWindows));
            }
        };
        benchmark::RegisterBenchmark(windowCase.name.c_str(), count)->Iterations(1);
    }
    SilentReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::ClearRegisteredBenchmarks();
}

const char* Verdict(bool isAbove) { return isAbove ? " above the bar" : ""; }

void PrintTimes(const Results& results) {
    bool hasHeading = false;
    for (const Operation& operation : Operations()) {
        if (!results.byName.contains(operation.name)) continue;
        if (!std::exchange(hasHeading, true)) {
            std::printf("\nOne copy takes %.2f ms.\n\n", results.copyMilliseconds);
            std::printf("| %-52s | copies |   bar |   SSE2 |   bar | windows | small windows | heap KiB |\n",
                        "operation");
            std::printf("|%s|-------:|------:|-------:|------:|--------:|--------------:|---------:|\n",
                        std::string(54, '-').c_str());
        }
        const Result& result = results.byName.at(operation.name);
        const double copies = result.milliseconds / results.copyMilliseconds;
        const double sse2 = result.sse2Milliseconds / results.copyMilliseconds;
        char sse2Bar[16] = "";
        if (operation.sse2Bar > 0) std::snprintf(sse2Bar, sizeof sse2Bar, "%g", operation.sse2Bar);
        std::printf("| %-52s | %6.1f | %5g | %6.1f | %5s | %7d | %13d | %8d |%s\n", operation.name.c_str(),
                    copies, operation.bar, sse2, sse2Bar, result.inLargeWindows.windows,
                    result.inSmallWindows.windows, result.inLargeWindows.heapKiB,
                    Verdict(copies > operation.bar || (operation.sse2Bar > 0 && sse2 > operation.sse2Bar) ||
                            result.inSmallWindows.windows > UsualWindowBar));
    }
}

void PrintWindowCases(const Results& results) {
    bool hasHeading = false;
    for (const WindowCase& windowCase : WindowCases()) {
        if (!results.byName.contains(windowCase.name)) continue;
        if (!std::exchange(hasHeading, true)) {
            std::printf("\n| %-52s | small windows |   bar |\n", "operation");
            std::printf("|%s|--------------:|------:|\n", std::string(54, '-').c_str());
        }
        const int windows = results.byName.at(windowCase.name).inSmallWindows.windows;
        std::printf("| %-52s | %13d | %5d |%s\n", windowCase.name.c_str(), windows, windowCase.bar,
                    Verdict(windows > windowCase.bar));
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc != 2) return std::fprintf(stderr, "usage: bench PLUGIN_FOLDER [--benchmark_filter=REGEX]\n"), 2;

    Results results;
    try {
        Measure(results, argv[1], false);
        if (results.byName.empty()) throw std::runtime_error("no row was measured");
        Measure(results, argv[1] + std::string("-sse2"), true);
        PrintTimes(results);
        PrintWindowCases(results);
    } catch (const std::exception& failure) {
        return std::fprintf(stderr, "bench: %s\n", failure.what()), 1;
    }
}
