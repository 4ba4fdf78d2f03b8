#!/usr/bin/env bash
# Runs a benchmark group and prints one "name = value unit" line per figure:
# ./bench.sh engine|services|render|game|fullhotel|web
set -euo pipefail
cd "$(dirname "$0")"
group="${1:-engine}"
source scripts/deps.sh
if [ "$group" = "web" ]; then
    # The download, the first frame in headless chromium, and the engine figures under node against native.
    hotel_build_web bench_engine
    kib() { awk -v bytes="$1" 'BEGIN { printf "%.1f", bytes / 1024 }'; }
    raw=0
    packed=0
    for file in build/web/site/hotel.wasm build/web/site/hotel.js build/web/site/hotel.data build/web/site/shell.js; do
        raw=$((raw + $(stat -c %s "$file")))
        packed=$((packed + $(gzip -9 -c "$file" | wc -c)))
    done
    echo "download_raw_kib = $(kib "$raw") KiB"
    echo "download_gzip_kib = $(kib "$packed") KiB"
    hotel_ensure_browser_driver
    node web/test/first_frame.mjs build/web/site
    hotel_ensure_packages "${hotel_packages_base[@]}"
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DHOTEL_TESTS=OFF -DHOTEL_BENCH=ON >/dev/null
    cmake --build build/release -j"$(hotel_jobs)" --target bench_engine
    build/release/bench/bench_engine >build/release/bench_engine_native.txt
    node build/web/bench/bench_engine.js >build/web/bench_engine_node.txt
    node web/test/engine_bench.mjs build/web/bench >build/web/bench_engine_browser.txt
    # The larger ratio of the time figures (ns); the allocation counts are no speed.
    ratio() {
        awk -v figure="$1" '$NF == "ns" { if (FNR == NR) native[$1] = $3; else wasm[$1] = $3 }
            END {
                worst = 0
                for (name in wasm) if (name in native && native[name] > 0 && wasm[name] / native[name] > worst)
                    worst = wasm[name] / native[name]
                printf "%s = %.2f ratio\n", figure, worst
            }' build/release/bench_engine_native.txt "$2"
    }
    ratio engine_wasm_native_ratio build/web/bench_engine_node.txt
    # The same WebAssembly in the browser's newer engine, where the game actually runs.
    ratio engine_wasm_browser_native_ratio build/web/bench_engine_browser.txt
    exit 0
fi
hotel_ensure_packages "${hotel_packages_base[@]}"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DHOTEL_TESTS=OFF -DHOTEL_BENCH=ON >/dev/null
if [ "$group" = "game" ]; then
    # The real hotel (guests, a busy frame, the bot's speed), then the synthetic full hotel.
    cmake --build build/release -j"$(hotel_jobs)" --target bench_game bench_fullhotel
    build/release/bench/bench_game
    exec build/release/bench/bench_fullhotel
fi
cmake --build build/release -j"$(hotel_jobs)" --target bench_"$group"
if [ "$group" = "render" ] && [ -z "${DISPLAY:-}" ]; then
    hotel_ensure_packages "${hotel_packages_x[@]}"
    exec xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/bench_"$group"
fi
exec build/release/bench/bench_"$group"
