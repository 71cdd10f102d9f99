#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Retakes docs/screenshot.png: Tarnwick's main window on a virtual X display, with the
# default values; with --dark, docs/screenshot-dark.png under GTK's dark Adwaita theme.
#   packaging/screenshot.sh [--dark] [path/to/tarnwick]  (default: build/src/app/tarnwick)
# Needs xvfb-run (xvfb, xauth), xwininfo (x11-utils) and import (imagemagick); --dark also
# qt6-gtk-platformtheme and gnome-themes-extra.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$here/docs/screenshot.png
if [ "${1:-}" = --dark ]; then
    shift
    out=$here/docs/screenshot-dark.png
    export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
fi
program=${1:-${TARNWICK_BUILD_DIR:-$here/build}/src/app/tarnwick}

for tool in xvfb-run xwininfo import; do
    command -v "$tool" >/dev/null || {
        echo "screenshot.sh: $tool is missing (apt-get install xvfb xauth x11-utils imagemagick)" >&2
        exit 1
    }
done
[ -x "$program" ] || { echo "screenshot.sh: no program at $program; run ./build.sh build" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy in an empty folder keeps its settings file there, so the picture shows the default
# values rather than the last ones of whoever takes it, and nobody's settings change.
cp "$program" "$work/tarnwick"
mkdir -m 700 "$work/runtime"
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime LC_ALL=C.UTF-8

# shellcheck disable=SC2016 # expanded by the inner shell
xvfb-run -a -s '-screen 0 1280x800x24' bash -c '
    set -euo pipefail
    "$1/tarnwick" &
    pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    # Top-level windows of the program that are on screen.
    viewable() {
        xwininfo -root -tree | awk "/\\(\"tarnwick\" \"Tarnwick\"\\)/ {print \$1}" |
            while read -r id; do
                if xwininfo -id "$id" | grep -q "Map State: IsViewable"; then echo "$id"; fi
            done
    }
    # Wait for the main window alone: the splash window leaves after five seconds.
    for _ in $(seq 150); do
        ids=$(viewable)
        main=$(for id in $ids; do
            if xwininfo -id "$id" | grep -q "\"Tarnwick [0-9]"; then echo "$id"; fi
        done)
        [ -n "$main" ] && [ "$(echo "$ids" | wc -w)" -eq 1 ] && break
        main=
        sleep 0.1
    done
    [ -n "$main" ] || { echo "screenshot.sh: the main window did not come up alone" >&2; exit 1; }
    sleep 0.5 # let it finish painting
    import -window "$main" "$2"
' _ "$work" "$out"
echo "Wrote $out"
