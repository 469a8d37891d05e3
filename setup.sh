#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets Mirvane up on Debian 12 and then starts it, or runs the test suite:
#   ./setup.sh         install what building and running need, build the program and its database
#                      (not the tests), start the program
#   ./setup.sh test    install the rest too (the fuzzing compiler, the package checks), build
#                      everything and run the whole test suite (offscreen, no display needed),
#                      plainly and under the address and undefined-behaviour sanitizers
#   ./setup.sh --help  this text
# Running it again installs nothing new and rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")"
mode=${1:-run}
build=build

usage() {
    sed -n '3,/^# Running/s/^# \{0,1\}//p' "$0"
}
case "$mode" in
    run | test) ;;
    -h | --help)
        usage
        exit 0
        ;;
    *)
        usage >&2
        exit 2
        ;;
esac

# What building and running the program needs; the tests need the rest as well.
# The fonts draw every script of the shipped texts (see the README); OpenCC's dictionary
# (libopencc1.1, with libopencc-data) and its tool (opencc) make the table of simplified Chinese.
packages=(build-essential cmake pkg-config qt6-base-dev libgl-dev fonts-liberation fonts-dejavu-core
          fonts-noto-core fonts-hosny-amiri fonts-lohit-beng-bengali fonts-wqy-microhei
          libopencc-data libopencc1.1 opencc)
if [ "$mode" = test ]; then
    packages+=(libbenchmark-dev libgif-dev clang libclang-rt-14-dev desktop-file-utils appstream
               lintian xvfb xdotool dbus at-spi2-core python3-pyatspi qt6-base-private-dev)
fi
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if ((${#missing[@]})); then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The translation comes pinned from package-lock.json; reinstall only when the lock changed.
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    # A download that stalls is cut off and tried again rather than left to hang the set-up.
    for attempt in 1 2 3; do
        timeout 300 npm ci --no-audit --no-fund --ignore-scripts --fetch-timeout=60000 \
            --fetch-retries=4 && break
        [ "$attempt" -lt 3 ] || exit 1
        echo "npm ci did not finish; trying again" >&2
    done
fi

# Configured on every run, not only the first: what the configure found missing (the packages
# that only the tests need) may have been installed since.
configure() {
    local folder=$1
    shift
    if [ -f "$folder/CMakeCache.txt" ]; then
        cmake -S . -B "$folder"
    else
        cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    fi
}
configure "$build"

case "$mode" in
    run)
        # The command builds the screens' program it starts.
        cmake --build "$build" --parallel "$(nproc)" --target mirvane database
        exec "$build/bin/mirvane"
        ;;
    test)
        cmake --build "$build" --parallel "$(nproc)"
        export QT_QPA_PLATFORM=offscreen
        ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
        # The same suite once more under AddressSanitizer and UndefinedBehaviorSanitizer; any report
        # ends that test with a failure.
        configure build-asan -DMIRVANE_SANITIZE=ON
        cmake --build build-asan --parallel "$(nproc)"
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
            ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"
        ;;
esac
