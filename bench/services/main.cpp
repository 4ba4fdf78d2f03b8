// Engine service figures: physics triggers, path queries, tweens and saves.
#include "bench/navigation/NavigationBench.h"
#include "bench/physics/PhysicsBench.h"
#include "bench/save/SaveBench.h"
#include "bench/tween/TweenBench.h"

int main() {
    RunPhysicsBenchmark();
    engine::RunNavigationBenchmark();
    RunTweenBenchmark();
    RunSaveBenchmark();
    return 0;
}
