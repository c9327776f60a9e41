// Times the plug-ins through their tables, and prints each operation in copies: its best time divided by the
// best time, in the same run, of copying the picture row by row.
//
//   bench PLUGIN_FOLDER [--benchmark_filter=REGEX]

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "bench/operations.h"

namespace {

constexpr Studio inMemory{4000, 3000};
constexpr Studio mapped{2000, 1500, 16 << 20};
constexpr int repetitions = 9;

struct Result {
    double milliseconds = 1e9;

    // What one call on mapped pictures takes.
    int windows = 0;
    int heapKiB = 0;
};

Work Copying(const Studio& studio) {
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

Result CostWhenMapped(const Operation& operation) {
    using standin::ledger;
    const Work work = operation.prepare(mapped);
    ledger.windowsMapped = 0;
    ledger.heapBytesTaken = 0;
    work();
    return {.windows = ledger.windowsMapped, .heapKiB = static_cast<int>(ledger.heapBytesTaken / 1024)};
}

double MillisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct SilentReporter : benchmark::BenchmarkReporter {
    bool ReportContext(const Context& /*context*/) override { return true; }
    void ReportRuns(const std::vector<Run>& /*runs*/) override {}
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc != 2) return std::fprintf(stderr, "usage: bench PLUGIN_FOLDER [--benchmark_filter=REGEX]\n"), 2;
    standin::Host host;
    host.Load(argv[1]);

    const std::vector<Operation> operations = Operations();
    const Work copy = Copying(inMemory);
    double copyTime = 1e9;
    std::map<std::string, Result> results;

    for (const Operation& operation : operations) {
        const auto measure = [&](benchmark::State& state) {
            // The yardstick is taken anew before every operation, and its best time of all counts.
            for (int i = 0; i < repetitions; ++i) copyTime = std::min(copyTime, MillisecondsOf(copy));
            Result& result = results[operation.name] = CostWhenMapped(operation);
            const Work work = operation.prepare(inMemory);
            for ([[maybe_unused]] auto iteration : state) {
                result.milliseconds = std::min(result.milliseconds, MillisecondsOf(work));
            }
        };
        benchmark::RegisterBenchmark(operation.name.c_str(), measure)->Iterations(repetitions);
    }
    SilentReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("One copy takes %.2f ms.\n\n", copyTime);
    std::printf("| %-52s | copies |   bar | windows | heap KiB |\n", "operation");
    std::printf("|%s|-------:|------:|--------:|---------:|\n", std::string(54, '-').c_str());
    for (const Operation& operation : operations) {
        if (!results.contains(operation.name)) continue;
        const Result& result = results[operation.name];
        const double copies = result.milliseconds / copyTime;
        std::printf("| %-52s | %6.1f | %5g | %7d | %8d |%s\n", operation.name.c_str(), copies, operation.bar,
                    result.windows, result.heapKiB, copies > operation.bar ? " above the bar" : "");
    }
}
