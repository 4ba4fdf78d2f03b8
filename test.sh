#!/usr/bin/env bash
# Checks formatting, builds everything (tests and benchmarks) with sanitizers and runs every test, then the
# WebAssembly smoke test under node and the game in headless chromium. HOTEL_SKIP_WASM=1 skips both
# WebAssembly parts, HOTEL_SKIP_BROWSER=1 only the browser.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
hotel_ensure_packages "${hotel_packages_base[@]}" "${hotel_packages_x[@]}"
jobs=$(hotel_jobs)
scripts/check-format.sh

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DHOTEL_SANITIZE=ON -DHOTEL_BENCH=ON -DHOTEL_UNITY_BUILD=ON >/dev/null
cmake --build build/test -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1
# The window and renderer tests need a display; a virtual one serves when there is none.
if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x720x24" ctest --test-dir build/test --output-on-failure -j"$jobs" --timeout 300
else
    ctest --test-dir build/test --output-on-failure -j"$jobs" --timeout 300
fi

if [ "${HOTEL_SKIP_WASM:-0}" != "1" ]; then
    hotel_build_web core_smoke
    node build/web/apps/core_smoke/core_smoke.js
    if [ "${HOTEL_SKIP_BROWSER:-0}" != "1" ]; then
        hotel_ensure_browser_driver
        node web/test/browser_test.mjs build/web/site build/web/browser-test.png
    fi
fi
echo "All tests passed."
