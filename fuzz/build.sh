#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer:
#   fuzz/build.sh <build-dir>
# The first run configures the folder; later runs only rebuild what changed. Runs on the same
# folder at the same time wait for each other.
set -euo pipefail
if (($# != 1)); then
    echo "usage: $0 <build-dir>" >&2
    exit 2
fi
source_dir=$(cd "$(dirname "$0")" && pwd)
build_dir=$1

if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz: clang++ is not installed; install the Debian packages clang and libclang-rt-14-dev." >&2
    exit 1
fi

mkdir -p "$build_dir"
exec 9>"$build_dir/.build.lock"
flock 9

if [ ! -f "$build_dir/Makefile" ]; then
    cmake -S "$source_dir" -B "$build_dir" -G "Unix Makefiles" \
        -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug
fi
cmake --build "$build_dir" --parallel "$(nproc)"
