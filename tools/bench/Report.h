// The figures that the benchmarks give, each with its goal, and the table in which they are printed.
#pragma once

#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

struct Figure {
    // Its counter in the library's own output formats.
    const char* key;
    const char* description;
    // The most that it should be.
    std::optional<double> goal;
};

inline constexpr double kMegabyte = 1024 * 1024;
inline constexpr double kMillisecond = 0.001;

// Adds a line to the running benchmark's part of the table.
void report(benchmark::State& state, const Figure& figure, double value);

class Table : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    // Whether a benchmark could not be run. A missed goal is no failure.
    bool hasFailure() const { return hasFailure_; }

private:
    bool hasFailure_ = false;
};

}  // namespace bench
