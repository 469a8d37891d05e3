#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs atspi_check.py against the program on a private Xvfb display, in a private D-Bus session
# (where the AT-SPI bus starts on demand), with a home, runtime and configuration folder of its own.
# Usage: check-atspi.sh <mirvane-screens> <atspi_check.py>
set -euo pipefail
program=$1
checker=$2
work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/run" "$work/home" "$work/config"
display=
for n in $(seq 150 250); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
        display=$n
        break
    fi
done
[ -n "$display" ] || { echo "no free display" >&2; exit 1; }
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.1
done
unset QT_QPA_PLATFORM
export DISPLAY=":$display" HOME="$work/home" XDG_RUNTIME_DIR="$work/run" \
       XDG_CONFIG_HOME="$work/config" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
dbus-run-session -- /usr/bin/python3 "$checker" "$program" 2> >(grep -v '^dbus-daemon' >&2)
