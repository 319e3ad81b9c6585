#!/usr/bin/env bash
# Builds the picture readers' fuzz target (tests/library/fuzz_picturereaders.cpp)
# with clang, over the program's core library built from its own source list
# (scripts/fuzz-pictures/CMakeLists.txt), so that it cannot fall behind it:
# with libFuzzer and AddressSanitizer as build-fuzz/fuzz_picturereaders, and
# without them, optimised, as build-fuzz/read_pictures, which reads the files
# it is given once each (for /usr/bin/time -v), or given no files its seeds
# and their mutations. The test suite builds and runs that plain driver too
# (fuzz_picturereaders). `scripts/fuzz-pictures.sh /other/checkout out-dir`
# builds another tree's readers, from that tree's own source list, with the
# same driver.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tree=$(cd "${1:-$root}" && pwd)
out=${2:-$root/build-fuzz}
mkdir -p "$out"
jobs=${BRELVANTA_FUZZ_JOBS:-3}
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
build() { # build DIR TARGET FLAGS...
  local dir=$1 target=$2
  shift 2
  cmake -S "$root/scripts/fuzz-pictures" -B "$dir" "${generator[@]}" -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DBRELVANTA_TREE="$tree" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs" --target "$target"
}
build "$out/plain" read_pictures -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS="-g"
build "$out/libfuzzer" fuzz_picturereaders -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DBRELVANTA_LIBFUZZER=ON -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address"
ln -sf "$out/plain/read_pictures" "$out/read_pictures"
ln -sf "$out/libfuzzer/fuzz_picturereaders" "$out/fuzz_picturereaders"
