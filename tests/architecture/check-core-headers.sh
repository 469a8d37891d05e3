#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A library offers no header of a layer it may not use to what links it:
#   check-core-headers.sh <build folder> <kind>:<probe>:<header>...
# Each probe (tests/architecture/CMakeLists.txt) compiles one header as a user of one library.
# An "offered" probe must compile: the library's own header, or a refused header where it is
# offered. A "refused" probe must fail, and for want of that header: failing for any other reason
# fails the test, so that a broken probe proves nothing.
set -euo pipefail
build=$1
shift
offered=()
refused=()
for probe in "$@"; do
    case $probe in
        offered:*) offered+=("${probe#offered:}") ;;
        refused:*) refused+=("${probe#refused:}") ;;
        *)
            echo "not a probe: $probe" >&2
            exit 2
            ;;
    esac
done
if ((${#offered[@]} == 0 || ${#refused[@]} == 0)); then
    echo "usage: $0 <build folder> offered:<probe>:<header>... refused:<probe>:<header>..." >&2
    exit 2
fi

# Built together first, which also brings every library the other probes link up to date.
if ! output=$(cmake --build "$build" --target "${offered[@]%%:*}" 2>&1); then
    echo "$output" >&2
    echo "The probes that must compile did not (above), so the others would prove nothing." >&2
    exit 1
fi

status=0
for probe in "${refused[@]}"; do
    target=${probe%%:*}
    header=${probe#*:}
    log=$build/tests/architecture/$target.log
    if cmake --build "$build" --target "$target" >"$log" 2>&1; then
        echo "$target compiled: its library offers $header to what links it" >&2
        status=1
    # GCC says "<header>: No such file or directory", clang "'<header>' file not found".
    elif ! grep -qF -e "$header: No such file or directory" -e "'$header' file not found" "$log"; then
        cat "$log" >&2
        echo "$target failed (above), but not for want of $header" >&2
        status=1
    fi
done
exit $status
