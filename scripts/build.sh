#!/usr/bin/env bash
# Builds the targets named (all when none) in ./build, or in the folder
# BRELVANTA_BUILD_DIR names; a new folder is configured first (Ninja,
# Release). The compile cache is shared across clones.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BRELVANTA_BUILD_DIR:-$root/build}
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=true
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
targets=()
for t in "$@"; do
  targets+=(--target "$t")
done
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
