#!/usr/bin/env bash
# Runs a benchmark group and prints one "name = value unit" line per figure: ./bench.sh engine|services|render|game
set -euo pipefail
cd "$(dirname "$0")"
group="${1:-engine}"
source scripts/deps.sh
hotel_ensure_packages "${hotel_packages_base[@]}"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DHOTEL_TESTS=OFF -DHOTEL_BENCH=ON >/dev/null
cmake --build build/release -j"$(hotel_jobs)" --target bench_"$group"
if [ "$group" = "render" ] && [ -z "${DISPLAY:-}" ]; then
    hotel_ensure_packages "${hotel_packages_x[@]}"
    exec xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/bench_"$group"
fi
exec build/release/bench/bench_"$group"
