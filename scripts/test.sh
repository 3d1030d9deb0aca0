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

# The saves' threads under ThreadSanitizer, in a build folder of its own: the core's saving
# tests (the file, its lock, the saver and copies saving at once, killed saves, saves as an
# ordinary user) and the window's side of the saves (the main window's saves, the game ended
# by a signal or the session); any report fails its test.  scripts/tsan.supp says what is
# left out of Qt, which is not built for it.
threads="$root/build/tsan"
cmake -S "$root" -B "$threads" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLEXIPEEK_THREAD_SANITIZE=ON >/dev/null
cmake --build "$threads" --target scores_core_test settings_sync_test settings_kill_test \
  settings_permissions_test settings_window_test quit_requests_test quit_request_game save_once \
  sync_calls_shim
saves='AtomicFile|HighScoreTable|NameEntry|SavesInTurn|Settings|settingsFilePath|TwoCopies'
saves+='|KilledSaves|settings_permissions_test|MainWindowSaves|QuitRequests'
TSAN_OPTIONS="suppressions=$root/scripts/tsan.supp:second_deadlock_stack=1" \
  ctest --test-dir "$threads" --output-on-failure --timeout 900 -j2 --no-tests=error -R "^($saves)"
