#!/usr/bin/env bash
# Installs what is missing, builds and runs every test without a display;
# then builds the program again with AddressSanitizer and
# UndefinedBehaviorSanitizer (its own folder, build-asan) and runs every
# test again under them, so that a use of freed memory or undefined
# behaviour fails the run. BRELVANTA_SANITIZED_TESTS=window-scene keeps that
# run to the window's and the scene's tests, =none skips it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "$@"

scope=${BRELVANTA_SANITIZED_TESTS:-all}
[ "$scope" = none ] && exit 0
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
san="$root/build-asan"
cmake -S "$root" -B "$san" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=TRUE >/dev/null
cd "$san"
labels=()
if [ "$scope" != window-scene ]; then
  cmake --build "$san" -j"$(nproc)"
else
  # Only the window's and the scene's test programs (and what they link).
  labels=(-L '^(window|scene)$')
  mapfile -t targets < <(ctest -N "${labels[@]}" | sed -n 's/^ *Test *#[0-9]*: //p')
  cmake --build "$san" -j"$(nproc)" --target "${targets[@]}"
fi
# Leaks are not looked for: Qt keeps some allocations to the end on purpose.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "${labels[@]}" "$@"
