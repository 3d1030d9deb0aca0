#!/usr/bin/env bash
# Installs what is missing, builds Lexipeek with its tests and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
"$root/scripts/deps.sh" "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure --timeout 300 -j2

# The Debian package, built twice from clean copies of the tree: lintian, its contents, the
# packaged program without a display, and the same bytes both times.
"$root/tests/packaging/debian_package_check.sh"

# The settings reader under libFuzzer for a minute (fuzz/run.sh 600 runs it for ten).
"$root/fuzz/run.sh" 60

# The whole suite again under AddressSanitizer with LeakSanitizer and UndefinedBehaviorSanitizer,
# in a build folder of its own; any report fails its test.
sanitized="$root/build/sanitize"
cmake -S "$root" -B "$sanitized" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLEXIPEEK_SANITIZE=ON >/dev/null
cmake --build "$sanitized"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0" \
  ctest --test-dir "$sanitized" --output-on-failure --timeout 900 -j2
