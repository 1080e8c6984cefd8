/*
 * Keeps the figures of the benchmarks as counters and prints them as a table. report() puts value
 * and goal into the state's counters and remembers the figure; the table later looks up each
 * remembered figure in a run's counters, so the key is what joins the two.
 */
#include "bench/Report.h"

#include <algorithm>
#include <ostream>
#include <string_view>

#include <fmt/core.h>

namespace bench {
namespace {

// In the order in which they were first reported; the library's counters are sorted by name.
std::vector<Figure>& knownFigures() {
    static std::vector<Figure> figures;
    return figures;
}

// A goal goes with each run, since one figure may have another at another size.
std::string goalKey(const Figure& figure) {
    return std::string(figure.key) + "_goal";
}

std::string line(const Figure& figure, const benchmark::UserCounters& counters) {
    const double value = counters.at(figure.key).value;
    std::string text = fmt::format("  {:<62}{:>8.2f}", figure.description, value);
    if (const auto goal = counters.find(goalKey(figure)); goal != counters.end()) {
        // A value equal to its goal is met: 5.00 against 5 passes, 5.01 is missed.
        const double most = goal->second.value;
        text += fmt::format("   at most {:<5}{}", most, value <= most ? "met" : "MISSED");
    }
    return text;
}

}  // namespace

void report(benchmark::State& state, const Figure& figure, double value) {
    const auto isIt = [&](const Figure& known) { return std::string_view(known.key) == figure.key; };
    // Keys are compared as text, not as pointers, so a figure that is reported again is listed
    // once.
    if (std::ranges::none_of(knownFigures(), isIt)) knownFigures().push_back(figure);
    state.counters[figure.key] = value;
    if (figure.goal) state.counters[goalKey(figure)] = *figure.goal;
}

bool Table::ReportContext(const Context& context) {
    PrintBasicContext(&GetOutputStream(), context);
    // False would keep the library from running the benchmarks.
    return true;
}

void Table::ReportRuns(const std::vector<Run>& runs) {
    std::ostream& out = GetOutputStream();
    for (const Run& run : runs) {
        out << '\n' << run.run_name.function_name << ' ' << run.aggregate_name << '\n';
        // Stays set once a run has failed, whatever later runs do.
        hasFailure_ = hasFailure_ || run.error_occurred;
        if (run.error_occurred) out << "  FAILED: " << run.error_message << '\n';
        for (const Figure& figure : knownFigures()) {
            // line() reads the counter with at(), which throws for a key that this run did not
            // report.
            if (run.counters.contains(figure.key)) out << line(figure, run.counters) << '\n';
        }
    }
    out.flush();
}

}  // namespace bench
