#pragma once

// Times one frame of 10,000 running transform tweens and counts the heap allocations of such a frame.
void RunTweenBenchmark();
