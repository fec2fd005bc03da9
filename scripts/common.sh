# Shared by run.sh and test.sh: installs what the build needs and configures/builds a preset.
# shellcheck shell=bash

QUORBEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

QUORBEL_PACKAGES=(
    cmake ninja-build g++ clang pkg-config
    qt6-base-dev qt6-base-private-dev qt6-webengine-dev libqt6webenginecore6-bin libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth x11-utils xdotool imagemagick libxcb1-dev nodejs
)

say() { printf '==> %s\n' "$*"; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        say "need root to run: $* (install sudo or run as root)" >&2
        return 1
    fi
}

ensure_packages() {
    local missing=()
    local pkg
    for pkg in "${QUORBEL_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        say "all build packages are installed"
        return 0
    fi
    say "installing Debian packages: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

build_preset() {
    local preset="$1"
    say "configuring preset '$preset'"
    cmake --preset "$preset" -S "$QUORBEL_ROOT" >/dev/null
    say "building preset '$preset'"
    cmake --build --preset "$preset"
}
