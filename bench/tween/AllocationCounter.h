#pragma once

// Heap allocations made through operator new since the benchmark program started. The services
// benchmarks share the one replacement of operator new in AllocationCounter.cpp.
long AllocationCount();
