#!/usr/bin/env bash
# The benchmark table of BENCHMARKS.md, measured in one run on this machine:
#   - start-up, both to the first drawing of the main window (the first word already laid)
#     and to the window being managed (listed by the window manager among its clients), and
#     peak resident memory of lexipeek, against a bare Qt Widgets window showing one line of
#     text and one showing none, built with the same compiler, flags and Qt, alternating runs
#     under Xvfb + openbox;
#   - median and worst cost of a peek, a judged guess and the move to the next word, through
#     the rules alone and through the main window on the offscreen platform, painting included;
#   - the time to print the help text through a private CUPS queue into a PDF file;
#   - a save behind a slow disk (every flush 2 s), and the window's longest pause meanwhile;
#   - start-up and peak memory against the number of fonts fontconfig offers (the fonts the
#     game draws with, a few hundred, all the machine's), beside the bare window with text and
#     the GTK puzzle game sgt-net.
#
#   bench/run.sh            (BENCH_DISPLAY=45, BENCH_RUNS=15 start-ups of each, BENCH_GAMES=200)
#
# BENCH_BEFORE=PROGRAM adds another build of lexipeek (an older one, say) to the alternation,
# so that before and after are measured side by side under the same load; BENCH_STARTUP_ONLY=1
# leaves out the events and printing.
#
# Installs what is missing, builds in build/bench (Release, as scripts/play.sh builds the game)
# and prints the table as Markdown.  Runs inside a D-Bus session bus of its own, as programs
# on a desktop do: without one, Qt's first menu bar waits for a failed attempt to start a bus.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
display=${BENCH_DISPLAY:-45}
runs=${BENCH_RUNS:-15}
games=${BENCH_GAMES:-200}
before=${BENCH_BEFORE:-}
startup_only=${BENCH_STARTUP_ONLY:-}
if [[ -n $before && ! -x $before ]]; then
  echo "bench: BENCH_BEFORE names no program: $before" >&2
  exit 1
fi
build="$root/build/bench"

source "$root/scripts/packages.sh"
"$root/scripts/deps.sh" "${BUILD_PACKAGES[@]}" xvfb xauth openbox pkg-config libxcb-damage0-dev \
  dbus-daemon cups cups-bsd cups-client cups-filters poppler-utils sgt-puzzles >&2
if [[ -z ${LEXIPEEK_BENCH_BUS:-} ]]; then
  LEXIPEEK_BENCH_BUS=1 exec dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEXIPEEK_BUILD_TESTS=OFF \
  -DLEXIPEEK_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target lexipeek bare_window event_bench print_bench save_bench slow_disk \
  startup_probe >&2

work=$(mktemp -d /tmp/lexipeek-bench.XXXXXX)
chmod 755 "$work"  # the print server's filters run as user lp and must reach its folder
pids=()
cleanup() {
  "$root/scripts/private-cups.sh" stop "$work/cups" >/dev/null 2>&1 || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# --- The display: Xvfb and openbox of this run's own -------------------------------------
if [[ -e /tmp/.X11-unix/X$display ]]; then
  echo "bench: display :$display is taken; set BENCH_DISPLAY to a free number" >&2
  exit 1
fi
Xvfb ":$display" -screen 0 1600x1200x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.05; done
export DISPLAY=":$display"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

# Both programs start alike: no settings file, a runtime folder of their own.
mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# --- Start-up and peak memory, alternating, the first run of each left out (cold caches) ---
probe="$build/bench/startup_probe"
: >"$work/bare.txt"
: >"$work/text.txt"
: >"$work/game.txt"
: >"$work/before.txt"
for ((i = 0; i <= runs; i++)); do
  bare=$("$probe" "Bare window" 300 "$build/bench/bare_window" 2>/dev/null)
  text=$("$probe" "Bare window with text" 300 "$build/bench/bare_window" --text 2>/dev/null)
  game=$("$probe" "Lexipeek" 300 "$build/src/lexipeek" 2>/dev/null)
  [[ -z $before ]] || old=$("$probe" "Lexipeek" 300 "$before" 2>/dev/null)
  if ((i > 0)); then
    echo "$bare" >>"$work/bare.txt"
    echo "$text" >>"$work/text.txt"
    echo "$game" >>"$work/game.txt"
    [[ -z $before ]] || echo "$old" >>"$work/before.txt"
  fi
done
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$2" | median; }
worst() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$2" | sort -g | tail -1; }
best() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$2" | sort -g | head -1; }

# --- Start-up against the fonts installed ---------------------------------------------------
# Fontconfig pointed at folders of the machine's fonts, with the system's rules (the player's
# own among them): "few" is the fonts the game draws with (DejaVu, Liberation), "hundreds"
# the machine's but for the Noto folders, "all" the machine's own configuration.
font_config() {  # SET FOLDER...
  local set=$1 folder
  shift
  {
    echo '<?xml version="1.0"?>'
    echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
    echo '<fontconfig>'
    for folder in "$@"; do echo "  <dir>$folder</dir>"; done
    echo '  <cachedir>/var/cache/fontconfig</cachedir>'
    echo "  <cachedir>$work/fontconfig-cache</cachedir>"
    echo '  <include ignore_missing="yes">/etc/fonts/conf.d</include>'
    echo '</fontconfig>'
  } >"$work/fonts-$set.conf"
}
font_config few /usr/share/fonts/truetype/dejavu /usr/share/fonts/truetype/liberation2
mapfile -t most_folders < <(find /usr/share/fonts -mindepth 2 -maxdepth 2 -type d ! -name noto | sort)
font_config hundreds "${most_folders[@]}"
font_sets=(few hundreds all)
with_fonts() {  # SET COMMAND...
  local set=$1
  shift
  if [[ $set == all ]]; then "$@"; else FONTCONFIG_FILE="$work/fonts-$set.conf" "$@"; fi
}
net=$(command -v sgt-net || echo /usr/games/sgt-net)
font_programs=(game ${before:+before} text)
[[ -x $net ]] && font_programs+=(net)
for set in "${font_sets[@]}"; do
  for program in "${font_programs[@]}"; do : >"$work/fonts-$set-$program.txt"; done
done
for ((i = 0; i <= runs; i++)); do
  for set in "${font_sets[@]}"; do
    for program in "${font_programs[@]}"; do
      case $program in
        game) line=$(with_fonts "$set" "$probe" "Lexipeek" 300 "$build/src/lexipeek" 2>/dev/null) ;;
        before) line=$(with_fonts "$set" "$probe" "Lexipeek" 300 "$before" 2>/dev/null) ;;
        text) line=$(with_fonts "$set" "$probe" "Bare window with text" 300 \
          "$build/bench/bare_window" --text 2>/dev/null) ;;
        net) line=$(with_fonts "$set" "$probe" "Net" 300 "$net" 2>/dev/null) ;;
      esac
      ((i == 0)) || echo "$line" >>"$work/fonts-$set-$program.txt"
    done
  done
done
font_count() { with_fonts "$1" fc-list : file | wc -l; }

# --- Events --------------------------------------------------------------------------------
[[ -n $startup_only ]] || "$build/bench/event_bench" "$games" >"$work/events.txt" 2>"$work/events.log"

# --- A save behind a disk that takes 2 s a flush -------------------------------------------
[[ -n $startup_only ]] || LD_PRELOAD="$build/bench/libslow_disk.so" LEXIPEEK_SLOW_FSYNC_MS=2000 \
  "$build/bench/save_bench" 3 >"$work/save.txt" 2>"$work/save.log"

# --- Printing the help text ----------------------------------------------------------------
print_note=""
if [[ -n $startup_only ]]; then
  print_note="left out (BENCH_STARTUP_ONLY)"
elif "$root/scripts/private-cups.sh" start "$work/cups" >"$work/cups.log" 2>&1; then
  CUPS_SERVER="$work/cups/run/cups.sock" "$build/bench/print_bench" \
    "$work/cups/out/print.pdf" "$work/direct.pdf" 5 >"$work/print.txt" 2>"$work/print.log" \
    || print_note="print_bench failed: $(tail -1 "$work/print.log")"
  if [[ -n $print_note ]]; then  # keep what the print server said, for a look afterwards
    rm -rf "$build/print-failure" && mkdir -p "$build/print-failure"
    cp -r "$work/cups/log" "$work/print.log" "$work/cups/out" "$build/print-failure/" 2>/dev/null || true
  fi
  "$root/scripts/private-cups.sh" stop "$work/cups" >/dev/null 2>&1 || true
else
  print_note="the private print server did not start: $(tail -1 "$work/cups.log")"
fi

# --- The table -----------------------------------------------------------------------------
verdict() { awk -v a="$1" -v b="$2" 'BEGIN { print (a <= b) ? "met" : "MISSED" }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
# One row a measure and program.  The goal is set against the floor of any window that shows
# text; the window without text is the floor of Qt itself.
row() {  # MEASURE FIELD FILE UNIT
  local game text bare shown shown_text shown_bare
  game=$(field "$2" "$3")
  text=$(field "$2" "$work/text.txt")
  bare=$(field "$2" "$work/bare.txt")
  if [[ $4 == ms ]]; then
    shown="$game ($(best "$2" "$3")–$(worst "$2" "$3"))"
    shown_text="$text ($(best "$2" "$work/text.txt")–$(worst "$2" "$work/text.txt"))"
    shown_bare=$bare
  else
    shown=$(mib "$game")
    shown_text=$(mib "$text")
    shown_bare=$(mib "$bare")
  fi
  printf '| %s | %s | %s | %s | %s | %s | %s |\n' "$1" "$shown" "$shown_text" \
    "$(ratio "$game" "$text")" "$(verdict "$(ratio "$game" "$text")" 1.1)" "$shown_bare" \
    "$(ratio "$game" "$bare")"
}

echo "## Start-up and memory (Xvfb + openbox, display :$display, a D-Bus session bus; median of $runs runs each, range in brackets)"
echo
echo "| Measure | lexipeek | bare window with one line of text | ratio | goal ≤ 1.1× | bare Qt window | ratio to it |"
echo "|---|---|---|---|---|---|---|"
for program in ${before:+before} game; do
  label=""
  [[ -z $before ]] || label=" — $([[ $program == before ]] && echo before || echo after)"
  row "start-up, exec to first drawing of the window (ms)$label" startup_ms "$work/$program.txt" ms
  row "start-up, exec to the window managed (ms)$label" managed_ms "$work/$program.txt" ms
  row "peak resident memory (MiB)$label" peak_rss_kib "$work/$program.txt" kib
done
echo
if [[ -z $startup_only ]]; then
echo "## Events (offscreen platform, $games games a layer; through the main window: click or key until painted)"
echo
echo "| Layer | Event | count | median (µs) | worst (µs) | goal: median < 1 ms |"
echo "|---|---|---|---|---|---|"
while read -r layer event count med worst_ms; do
  printf '| %s | %s | %s | %s | %s | %s |\n' "$layer" "${event//_/ }" "$count" "$med" "$worst_ms" \
    "$(awk -v m="$med" 'BEGIN { print (m < 1000) ? "met" : "MISSED" }')"
done <"$work/events.txt"
echo
echo "## A save behind a slow disk (offscreen platform; every flush takes 2 s more, two a save)"
echo
echo "| Measure | count | ms | goal: pause < 100 ms |"
echo "|---|---|---|---|"
read -r _ count save_ms pause_ms <"$work/save.txt"
echo "| an option chosen, until the file on the disk holds it (median) | $count | $save_ms | |"
echo "| the window's longest pause meanwhile (a 10 ms timer) | $count | $pause_ms | $(
  awk -v m="$pause_ms" 'BEGIN { print (m < 100) ? "met" : "MISSED" }') |"
echo
fi
echo "## Start-up and memory against the fonts installed (exec to the window managed; median of $runs runs each, range in brackets)"
echo
echo "| fonts fontconfig offers | program | start-up (ms) | peak resident memory (MiB) |"
echo "|---|---|---|---|"
for set in "${font_sets[@]}"; do
  count=$(font_count "$set")
  for program in "${font_programs[@]}"; do
    file="$work/fonts-$set-$program.txt"
    case $program in
      game) name="lexipeek" ;;
      before) name="lexipeek before" ;;
      text) name="bare window with one line of text" ;;
      net) name="sgt-net (GTK 3)" ;;
    esac
    printf '| %s (%s) | %s | %s (%s–%s) | %s |\n' "$count" "$set" "$name" "$(field managed_ms "$file")" \
      "$(best managed_ms "$file")" "$(worst managed_ms "$file")" "$(mib "$(field peak_rss_kib "$file")")"
  done
done
echo
game_few=$(field managed_ms "$work/fonts-few-game.txt")
game_all=$(field managed_ms "$work/fonts-all-game.txt")
rss_few=$(field peak_rss_kib "$work/fonts-few-game.txt")
rss_all=$(field peak_rss_kib "$work/fonts-all-game.txt")
echo "Goal: with all the machine's fonts, within 1.1× of the fonts the game draws with:" \
  "start-up $(ratio "$game_all" "$game_few")× ($(verdict "$(ratio "$game_all" "$game_few")" 1.1))," \
  "peak memory $(ratio "$rss_all" "$rss_few")× ($(verdict "$(ratio "$rss_all" "$rss_few")" 1.1))$(
  if [[ -x $net ]]; then
    net_all=$(field managed_ms "$work/fonts-all-net.txt")
    net_rss=$(field peak_rss_kib "$work/fonts-all-net.txt")
    echo "; ahead of sgt-net: start-up $(verdict "$game_all" "$net_all"), peak memory $(verdict "$rss_all" "$net_rss")"
  fi)."
echo
echo "## Printing the help text to PDF"
echo
if [[ -n $print_note ]]; then
  echo "Not measured: $print_note"
else
  echo "| Way | count | median (ms) | worst (ms) |"
  echo "|---|---|---|---|"
  while read -r _ way count med worst_ms; do
    case $way in
      cups_first) way="private CUPS queue, first job of a fresh server" ;;
      cups) way="private CUPS queue (Print command to whole PDF on disk)" ;;
      qprinter) way="QPrinter straight to a PDF file (no print server)" ;;
    esac
    printf '| %s | %s | %s | %s |\n' "$way" "$count" "$med" "$worst_ms"
  done <"$work/print.txt"
fi
echo
echo "## Machine"
echo
echo "- $(nproc) cores, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1), $(awk '/MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo) memory"
echo "- $(. /etc/os-release && echo "$PRETTY_NAME"), kernel $(uname -r), Qt $(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo '?'), $(g++ --version | head -1)"
echo "- load average when the run ended: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "- command: \`${before:+BENCH_BEFORE=$before }${startup_only:+BENCH_STARTUP_ONLY=1 }bench/run.sh\` (display :$display, $runs start-ups of each program after one left out, $games games a layer)"
