#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tarnwick's one entry point for developers:
#   ./build.sh run    install what is missing, build, and start Tarnwick
#   ./build.sh test   install what is missing, build, and run every test headless, then
#                     build again with AddressSanitizer and UBSan and run the tests there
#   ./build.sh build  install what is missing and build only
# The build goes to ./build (override with TARNWICK_BUILD_DIR), the sanitizer build to
# ./build-sanitize (TARNWICK_SANITIZE_DIR).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${TARNWICK_BUILD_DIR:-$here/build}
sanitize_build=${TARNWICK_SANITIZE_DIR:-$here/build-sanitize}
action=${1:-run}

# Debian 12 packages: compiler and build tools; Qt 6 with SVG, Help (and its qhelpgenerator)
# and Charts; lupdate/lrelease and Qt's own translations (qtbase_de.qm, ...); libsodium and
# minisign for update signatures; the test and benchmark libraries;
# poppler's pdftotext, the desktop-file and AppStream validators and hardening-check
# (devscripts) and lintian for the tests; python3-jsonschema for the loan file schema's test;
# clang-format for the format check; and fonts metric-compatible with Arial for the window's text.
packages=(g++ cmake ninja-build pkgconf qt6-base-dev qt6-svg-dev libgl-dev
          qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools libqt6sql6-sqlite
          qt6-charts-dev libqt6opengl6-dev libsodium-dev minisign
          qt6-l10n-tools qt6-translations-l10n
          libgtest-dev libbenchmark-dev poppler-utils desktop-file-utils appstream python3 python3-jsonschema
          shared-mime-info
          clang-format groff-base file dpkg-dev devscripts lintian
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

# The same tests built with AddressSanitizer (with LeakSanitizer) and UBSan: any report fails
# its test. The suppressions in tests/sanitizers/ are for what is Qt's own or the system's.
# The package's checks belong to the release build and are skipped here.
sanitizer_tests() {
    local flags="-fsanitize=address,undefined -fno-omit-frame-pointer"
    cmake -S "$here" -B "$sanitize_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DTARNWICK_BENCH=OFF -DCMAKE_CXX_FLAGS="$flags -O1" \
        -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" \
        -DCMAKE_MODULE_LINKER_FLAGS="$flags" >/dev/null
    cmake --build "$sanitize_build" --parallel "$(nproc)"
    local supp="$here/tests/sanitizers"
    export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
    export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$supp/ubsan.supp"
    cd "$sanitize_build"
    ctest --output-on-failure --parallel "$(nproc)" --timeout 600 --label-exclude release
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
    (cd "$build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 300)
    sanitizer_tests
    ;;
*)
    echo "usage: $0 [run|test|build]" >&2
    exit 2
    ;;
esac
