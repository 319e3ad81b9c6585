#!/usr/bin/env bash
# Builds the picture readers' fuzz target (tests/library/fuzz_picturereaders.cpp)
# with clang from the few sources it needs: with libFuzzer and AddressSanitizer
# as build-fuzz/fuzz_picturereaders, and without them, optimised, as
# build-fuzz/read_pictures, which reads the files it is given once each (for
# /usr/bin/time -v), or given no files its seeds and their mutations. The
# test suite builds and runs that plain driver too (fuzz_picturereaders).
# `scripts/fuzz-pictures.sh /other/checkout out-dir` builds another tree's
# readers with the same driver.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tree=${1:-$root}
out=${2:-$root/build-fuzz}
mkdir -p "$out"
qt=(Qt5Core Qt5Gui Qt5Concurrent)
flags=(-std=c++17 -fPIC -DQT_NO_DEBUG_OUTPUT "-DBRELVANTA_MODULE_DIR=\"$root/build\"" -I"$tree" -I"$out"
       $(pkg-config --cflags "${qt[@]}" opencv4 libjpeg libtiff-4 zlib))
libs=($(pkg-config --libs "${qt[@]}" opencv4 libjpeg libtiff-4 zlib) -ldl)
sources=()
for f in formats/PictureFile.cpp formats/JpegReader.cpp formats/PictureHeader.cpp formats/PictureMemory.cpp \
         formats/TiffReader.cpp formats/ImageTextKeys.cpp platform/BoundedInflate.cpp platform/OpenCvIo.cpp \
         platform/PlatformLog.cpp platform/FileSaver.cpp platform/FileErrorText.cpp library/BrelvantaPicturesLoader.cpp; do
  [ -f "$tree/$f" ] && sources+=("$tree/$f")
done
"$(pkg-config --variable=host_bins Qt5Core)/moc" "$tree/library/BrelvantaPicturesLoader.h" -o "$out/moc_loader.cpp"
# The driver with its seeds, from this tree.
driver=("$root/tests/library/fuzz_picturereaders.cpp" "$root/tests/library/PictureSeeds.cpp"
        "$root/tests/support/JpegFixture.cpp" "$root/tests/support/TiffFixture.cpp")
flags+=(-I"$root/tests/support" -I"$root/tests/library")
clang++ -O2 -g "${flags[@]}" "${driver[@]}" "${sources[@]}" "$out/moc_loader.cpp" "${libs[@]}" -o "$out/read_pictures"
clang++ -O1 -g -fsanitize=fuzzer,address -DBRELVANTA_LIBFUZZER "${flags[@]}" "${driver[@]}" "${sources[@]}" \
  "$out/moc_loader.cpp" "${libs[@]}" -o "$out/fuzz_picturereaders"
