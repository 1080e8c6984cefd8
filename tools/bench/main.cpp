// quembry-bench: the real game's speed and memory, each figure beside its goal (docs/benchmark.md).
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include <fmt/core.h>

#include "bench/Benchmarks.h"
#include "bench/Report.h"

namespace {

using platform::PixelSize;
using Benchmark = void (*)(benchmark::State&, PixelSize);

// What the window comes to on a display 1080 pixels high, and a tall phone's screen.
constexpr PixelSize kDesktop{559, 993};
constexpr PixelSize kPhone{1080, 2340};

void add(const std::string& name, Benchmark measure, PixelSize size, int runs) {
    const auto guarded = [measure, size](benchmark::State& state) {
        try {
            measure(state, size);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    };
    const std::string title = fmt::format("{}/{}x{}", name, size.width, size.height);
    benchmark::RegisterBenchmark(title.c_str(), guarded)->Iterations(runs)->UseRealTime();
}

void addAll(bool brief) {
    const int runs = brief ? 1 : 3;
    add("Dictionary", bench::dictionary, kDesktop, 3 * runs);
    for (const PixelSize size : {kDesktop, kPhone}) {
        if (brief && size == kPhone) break;
        add("FullestBoard", bench::fullestBoard, size, runs);
        add("SlowestFrames", bench::slowestFrames, size, runs);
        add("Memory", bench::memory, size, 1);
    }
}

// Sounds are decoded and mixed but not heard, and without a display the window is painted unseen.
void chooseDrivers() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 0);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const bool brief = argc == 2 && std::string_view(argv[1]) == "--brief";
    if (!brief && benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    chooseDrivers();
    addAll(brief);
    bench::Table table;
    benchmark::RunSpecifiedBenchmarks(&table);
    return table.hasFailure() ? 1 : 0;
}
