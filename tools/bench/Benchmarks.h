// The four benchmarks. Each of the state's iterations is one run of the game in a process of its own.
#pragma once

#include <benchmark/benchmark.h>

#include "platform/Window.h"

namespace bench {

// The dictionary's load on the loading screen, against filling a hash set.
void dictionary(benchmark::State& state, platform::PixelSize size);
// A frame of the fullest board, against painting its draw list alone.
void fullestBoard(benchmark::State& state, platform::PixelSize size);
// The slowest frames of a win and of the pop-ups, against the median frame.
void slowestFrames(benchmark::State& state, platform::PixelSize size);
// The peak of memory in a tour of the game, against a bare window's.
void memory(benchmark::State& state, platform::PixelSize size);

}  // namespace bench
