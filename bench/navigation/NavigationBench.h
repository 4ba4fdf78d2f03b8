#pragma once

namespace engine {

// Times path queries on a 100 x 100 cell floor and prints the figures.
void RunNavigationBenchmark();

}  // namespace engine
