#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need.
# Quick when everything is present already (one package query). Works as
# root or through sudo.
set -euo pipefail

packages=(
  qtbase5-dev qtbase5-dev-tools qtbase5-private-dev libxcb1-dev qttools5-dev qttools5-dev-tools qttranslations5-l10n
  libqt5serialport5-dev qtmultimedia5-dev libqt5multimedia5-plugins libqt5svg5-dev
  qt5-image-formats-plugins
  libdxflib-dev libopencv-dev libxlsxwriter-dev libjpeg-dev libtiff-dev zlib1g-dev ffmpeg
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  cmake ninja-build g++ pkg-config ccache unzip
  fonts-dejavu-core fonts-crosextra-carlito fonts-liberation2 fonts-wqy-microhei xdg-utils
  imagemagick sox
  xvfb openbox xdotool x11-utils
  libimage-exiftool-perl poppler-utils python3-ezdxf
)

installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null \
  | awk '$NF == "installed" { print $1 }' || true)
missing=()
for p in "${packages[@]}"; do
  grep -qx "$p" <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
