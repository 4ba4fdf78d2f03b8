#!/usr/bin/env bash
# Builds and runs the game. Extra arguments go to the game (try --headless, --demo, --help).
# ./play.sh --web [PORT] builds the web release and serves it on the local port (8080 by default).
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
cmake --build build/release -j"$(hotel_jobs)" --target hotel
exec build/release/apps/hotel/hotel "$@"
