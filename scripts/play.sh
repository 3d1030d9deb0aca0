#!/usr/bin/env bash
# Installs what is missing, builds Lexipeek and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
"$root/scripts/deps.sh" "${BUILD_PACKAGES[@]}"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DLEXIPEEK_BUILD_TESTS=OFF >/dev/null
cmake --build "$root/build/release" --target lexipeek
exec "$root/build/release/src/lexipeek"
