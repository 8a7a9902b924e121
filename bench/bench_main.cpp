#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"

// One engine runtime for the whole harness; a benchmark that runs a game
// session gets the session's own for as long as it lives.
int main(int argc, char** argv) {
    engine::Runtime runtime;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
