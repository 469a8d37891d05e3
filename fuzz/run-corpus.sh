#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets if needed, then replays each one's seed corpus once (no fuzzing):
#   fuzz/run-corpus.sh <build-dir> [target...]      (all targets when none is named)
# Fails on the first target that crashes, trips a sanitizer or breaks one of its checks.
set -euo pipefail
if (($# < 1)); then
    echo "usage: $0 <build-dir> [target...]" >&2
    exit 2
fi
source_dir=$(cd "$(dirname "$0")" && pwd)
build_dir=$1
shift
targets=("$@")
((${#targets[@]})) || targets=(fuzz_recordscan fuzz_numeric fuzz_suratcode fuzz_substring fuzz_converter)

bash "$source_dir/build.sh" "$build_dir"

for target in "${targets[@]}"; do
    corpus=$source_dir/corpus/${target#fuzz_}
    inputs=("$corpus"/*)
    if [ ! -e "${inputs[0]}" ]; then
        echo "fuzz: $corpus holds no seed inputs." >&2
        exit 1
    fi
    echo "fuzz: replaying ${#inputs[@]} inputs of $corpus through $target"
    # Files named one by one are only run, never added to or written next to.
    "$build_dir/$target" -artifact_prefix="$build_dir/" "${inputs[@]}"
done
