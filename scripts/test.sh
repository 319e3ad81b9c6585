#!/usr/bin/env bash
# Installs what is missing, builds the program and every test once with
# AddressSanitizer and UndefinedBehaviorSanitizer (in build-asan, Q_ASSERT
# on) and runs every test under them without a display: a failed check, a
# use of freed memory or undefined behaviour fails the run.
# BRELVANTA_SANITIZED_TESTS=none builds and runs the tests without the
# sanitizers instead, in ./build (Release). Arguments go to ctest, e.g.
# `-R videoview` or `-L window`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

if [ "${BRELVANTA_SANITIZED_TESTS:-all}" = none ]; then
  "$root/scripts/build.sh"
  cd "$root/build"
  exec env QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "$@"
fi

san="$root/build-asan"
generator=()
[ -f "$san/CMakeCache.txt" ] || generator=(-G Ninja)
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
cmake -S "$root" -B "$san" "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DBRELVANTA_SHARED_CORE=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
BRELVANTA_BUILD_DIR="$san" "$root/scripts/build.sh"
cd "$san"
# Leaks are not looked for: Qt keeps some allocations to the end on purpose.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "$@"
