#!/usr/bin/env bash
# Builds and runs the game. Extra arguments go to the game (try --bot, --headless, --demo, --help).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
hotel_ensure_packages "${hotel_packages_base[@]}"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DHOTEL_TESTS=OFF >/dev/null
cmake --build build/release -j"$(hotel_jobs)" --target hotel
exec build/release/apps/hotel/hotel "$@"
