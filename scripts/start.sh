#!/usr/bin/env bash
# Installs what is missing, builds the program and what it loads at run time
# (the OpenCV picture-file and video module, the translations), then starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" brelvanta
exec "$root/build/brelvanta" "$@"
