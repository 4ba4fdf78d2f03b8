#!/usr/bin/env bash
# Builds and runs the game. Extra arguments go to the game (try --bot, --headless, --demo, --help).
# ./play.sh --web [PORT] builds the web release and serves it on the local port (8080 by default).
# ./play.sh --arcade [ARGS] builds and runs the arcade sample instead (try --headless --bot --levels 12).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
if [ "${1:-}" = "--web" ]; then
    port="${2:-8080}"
    hotel_build_web
    exec node web/serve.mjs build/web/site "$port"
fi
hotel_ensure_packages "${hotel_packages_base[@]}"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DHOTEL_TESTS=OFF >/dev/null
if [ "${1:-}" = "--arcade" ]; then
    shift
    cmake --build build/release -j"$(hotel_jobs)" --target arcade_app
    exec build/release/apps/arcade/arcade "$@"
fi
cmake --build build/release -j"$(hotel_jobs)" --target hotel
exec build/release/apps/hotel/hotel "$@"
