#!/usr/bin/env bash
# Builds the settings-file fuzzer with clang and runs it for a bounded time.
#
#   fuzz/run.sh            one minute (what the test command runs)
#   fuzz/run.sh 600        ten minutes
#
# The seed files in fuzz/corpus stay as they are: the run works on a copy in the build
# folder.  A crash leaves its input in build/fuzz/artifacts/ and makes the run fail; once the
# fault is mended, that input goes into fuzz/corpus/, which the suite replays
# (tests/core/saving/settings_corpus_test.cpp).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${LEXIPEEK_FUZZ_BUILD:-$root/build/fuzz}

"$root/scripts/deps.sh" clang-14 libclang-rt-14-dev
cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$build"

work="$build/corpus"
mkdir -p "$work" "$build/artifacts"
cp "$root"/fuzz/corpus/* "$work"/
echo "Fuzzing the settings reader for ${seconds} s"
# The file the game writes is small; 64 KiB leaves room for long names and damaged files.
"$build/settings_reader_fuzzer" "$work" \
  -dict="$root/fuzz/settings.dict" \
  -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$build/artifacts/" -print_final_stats=1 2>"$build/fuzz.log" \
  || { tail -50 "$build/fuzz.log"; echo "FUZZ: the settings reader failed; input in $build/artifacts/" >&2; exit 1; }
grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)|^Done ' "$build/fuzz.log" || true
echo "FUZZ: no crash in ${seconds} s"
