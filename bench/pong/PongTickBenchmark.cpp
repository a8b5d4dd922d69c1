// One tick of the Pong model. Goal: median under 1 microsecond.
#include "pong/PongModel.h"

#include <benchmark/benchmark.h>

namespace {
// The game left alone from the start: the endless level rally, a paddle hit every 57 ticks.
void PongTickBenchmark(benchmark::State &state)
{
    PongModel game;
    game.newGame();
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.step());
        benchmark::ClobberMemory();
    }
}
} // namespace

BENCHMARK(PongTickBenchmark)->Repetitions(15)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
