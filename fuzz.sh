#!/usr/bin/env bash
# Fuzzes every loader of outside data with libFuzzer under the address and undefined-behaviour sanitizers,
# or runs the save store kill test at length.
#   ./fuzz.sh [seconds]    each target for `seconds` (default 60), from the seed corpora in fuzz/corpus
#   ./fuzz.sh --kill [N]   kills a save store writer N times (default 1000)
# Findings go to build/fuzz/findings/<target>; inputs the fuzzers discover stay in build/fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
hotel_ensure_packages "${hotel_packages_base[@]}" clang libclang-rt-14-dev
jobs=$(hotel_jobs)
targets=(save_store settings upgrade_catalog hotel_tunables remote_config)

CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHOTEL_TESTS=OFF -DHOTEL_BENCH=OFF -DHOTEL_FUZZ=ON >/dev/null
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

if [ "${1:-}" = "--kill" ]; then
    kills="${2:-1000}"
    cmake --build build/fuzz -j"$jobs" --target save_kill_test
    exec build/fuzz/fuzz/save_kill_test "$kills"
fi

seconds="${1:-60}"
case "$seconds" in
    '' | *[!0-9]*) echo "usage: ./fuzz.sh [seconds] | --kill [kills]" >&2; exit 2 ;;
esac
cmake --build build/fuzz -j"$jobs" --target "${targets[@]/#/fuzz_}"
failed=()
for target in "${targets[@]}"; do
    corpus="build/fuzz/corpus/$target"
    findings="build/fuzz/findings/$target"
    mkdir -p "$corpus" "$findings"
    echo "== fuzz_$target for ${seconds} s"
    if ! build/fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "fuzz/corpus/$target" \
        2>"build/fuzz/$target.log"; then
        failed+=("$target")
        tail -40 "build/fuzz/$target.log"
    else
        grep -E "^stat::number_of_executed_units|^Done" "build/fuzz/$target.log" || true
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing found faults in: ${failed[*]} (inputs in build/fuzz/findings)"
    exit 1
fi
echo "Every fuzz target ran clean."
