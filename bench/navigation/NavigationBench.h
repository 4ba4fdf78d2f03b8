#pragma once

namespace engine {

// Times path queries on a 100 x 100 cell floor (25 m) and on a 100 m hotel storey and prints the figures.
void RunNavigationBenchmark();

}  // namespace engine
