#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A Core library offers neither a screen's headers nor Qt Widgets' to what links it:
#   check-core-headers.sh <build folder> <core library>...
# For each library its probes (tests/architecture/CMakeLists.txt) must fail to find those two
# headers, and must compile one of its own; the two headers themselves must compile where they
# are offered. A probe that fails for any other reason fails the test.
set -euo pipefail
build=$1
shift
if (($# == 0)); then
    echo "no Core library named: the build lists none in mirvane_core_libraries" >&2
    exit 1
fi

# Built together first, which also brings every library the other probes link up to date.
compiling=(probe_screen_reached probe_widgets_reached)
for library in "$@"; do
    compiling+=("probe_${library}_own")
done
if ! output=$(cmake --build "$build" --target "${compiling[@]}" 2>&1); then
    echo "$output" >&2
    echo "The probes that must compile did not (above), so the others would prove nothing." >&2
    exit 1
fi

status=0
for library in "$@"; do
    for kind in screen widgets; do
        target=probe_${library}_${kind}
        header=search/screen/Form1.h
        [ $kind = screen ] || header=QtWidgets/QWidget
        log=$build/tests/architecture/$target.log
        if cmake --build "$build" --target "$target" >"$log" 2>&1; then
            echo "$target compiled: $library offers $header to what links it" >&2
            status=1
        # GCC says "<header>: No such file or directory", clang "'<header>' file not found".
        elif ! grep -qF -e "$header: No such file or directory" -e "'$header' file not found" \
            "$log"; then
            cat "$log" >&2
            echo "$target failed (above), but not for want of $header" >&2
            status=1
        fi
    done
done
exit $status
