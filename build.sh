#!/usr/bin/env bash
# Tarnwick's one entry point for developers:
#   ./build.sh run    install what is missing, build, and start Tarnwick
#   ./build.sh test   install what is missing, build, and run every test headless
#   ./build.sh build  install what is missing and build only
# The build goes to ./build (override with TARNWICK_BUILD_DIR).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${TARNWICK_BUILD_DIR:-$here/build}
action=${1:-run}

# Debian 12 packages: compiler and build tools; Qt 6 with SVG, Help (and its qhelpgenerator)
# and Charts; lupdate/lrelease and Qt's own translations (qtbase_de.qm, ...); libsodium and
# minisign for update signatures; the test and benchmark libraries;
# poppler's pdftotext and the desktop-file and AppStream validators for the tests; clang-format
# for the format check; and fonts metric-compatible with Arial for the window's text.
packages=(g++ cmake ninja-build pkgconf qt6-base-dev qt6-svg-dev libgl-dev
          qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools libqt6sql6-sqlite
          qt6-charts-dev libqt6opengl6-dev libsodium-dev minisign
          qt6-l10n-tools qt6-translations-l10n
          libgtest-dev libbenchmark-dev poppler-utils desktop-file-utils appstream python3
          clang-format groff-base file dpkg-dev
          fontconfig fonts-liberation2 fonts-dejavu-core)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" --parallel "$(nproc)"
}

case "$action" in
build)
    install_missing
    configure_and_build
    ;;
run)
    install_missing
    configure_and_build
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
        echo "No display to show the window on. The spread without one:"
        exec "$build/src/cli/tarnwick-spread"
    fi
    exec "$build/src/app/tarnwick"
    ;;
test)
    install_missing
    configure_and_build
    # Widget tests set QT_QPA_PLATFORM=offscreen themselves; no display is needed.
    cd "$build"
    ctest --output-on-failure --parallel "$(nproc)" --timeout 300
    ;;
*)
    echo "usage: $0 [run|test|build]" >&2
    exit 2
    ;;
esac
