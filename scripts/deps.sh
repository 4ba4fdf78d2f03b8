# Installs the Debian packages the build needs, when some are missing. Sourced by the top-level scripts.
hotel_packages_base=(cmake ninja-build g++ pkg-config git libgtest-dev libgmock-dev libbenchmark-dev
    nlohmann-json3-dev libglm-dev libstb-dev clang-format libglfw3-dev libgles-dev libegl-dev libgl1-mesa-dri
    fonts-dejavu-core libcurl4-openssl-dev)
hotel_packages_web=(emscripten nodejs)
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
