# Installs the Debian packages the build needs, when some are missing. Sourced by the top-level scripts.
hotel_packages_base=(cmake ninja-build g++ pkg-config git libgtest-dev libgmock-dev libbenchmark-dev
    nlohmann-json3-dev libglm-dev libstb-dev clang-format libglfw3-dev libgles-dev libegl-dev libgl1-mesa-dri
    fonts-dejavu-core libcurl4-openssl-dev)
hotel_packages_web=(emscripten nodejs)
# The real-browser test drives Debian's chromium (never a downloaded browser).
hotel_packages_browser=(chromium)
hotel_packages_x=(xvfb xauth libgl1-mesa-dri libglx-mesa0)

hotel_ensure_packages() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

hotel_jobs() {
    nproc 2>/dev/null || echo 2
}

# Builds the web release into build/web (the page in build/web/site). em++ needs Debian's node modules.
hotel_build_web() {
    hotel_ensure_packages "${hotel_packages_base[@]}" "${hotel_packages_web[@]}"
    export NODE_PATH=/usr/share/nodejs
    emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release -DHOTEL_UNITY_BUILD=ON >/dev/null
    cmake --build build/web -j"$(hotel_jobs)" --target hotel_web "$@"
}

# Installs the browser-test driver (playwright-core, pinned by web/test/package-lock.json) when missing.
hotel_ensure_browser_driver() {
    hotel_ensure_packages "${hotel_packages_browser[@]}"
    command -v npm >/dev/null || hotel_ensure_packages npm
    if [ ! -d web/test/node_modules/playwright-core ]; then
        npm ci --prefix web/test --no-audit --no-fund --loglevel=error
    fi
}
