#!/usr/bin/env bash
# Runs the program with --help, -h, --version, -v and wrong options with no display at all,
# and checks what it prints where, and its exit status.
# Usage: command_line_check.sh PROGRAM VERSION
set -uo pipefail
program=$1 version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
faults=0
fault() { echo "FAULT: $*"; faults=$((faults + 1)); }

# run ARGS...: sets status, out and err; nothing names a display, and HOME is empty.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" \
    "$program" "$@" </dev/null >"$scratch/out" 2>"$scratch/err"
  status=$?
  out=$(cat "$scratch/out") err=$(cat "$scratch/err")
}

for option in --help -h; do
  run "$option"
  [[ $status == 0 ]] || fault "$option: exit status $status"
  [[ $out == "Usage: lexipeek [OPTION]..."* ]] || fault "$option: stdout is '$out'"
  [[ $out == *"--version"* ]] || fault "$option: the help names no --version"
  [[ -z $err ]] || fault "$option: stderr is '$err'"
done
for option in --version -v; do
  run "$option"
  [[ $status == 0 ]] || fault "$option: exit status $status"
  [[ $(head -n 1 "$scratch/out") == "lexipeek $version" ]] || fault "$option: stdout is '$out'"
  [[ -z $err ]] || fault "$option: stderr is '$err'"
done
while IFS='|' read -r option said; do
  run "$option"
  [[ $status == 2 ]] || fault "$option: exit status $status"
  [[ -z $out ]] || fault "$option: stdout is '$out'"
  [[ $err == "lexipeek: $said"$'\n'"Try 'lexipeek --help' for more information." ]] ||
    fault "$option: stderr is '$err'"
done <<'CASES'
--bogus|unrecognized option '--bogus'
-x|invalid option -- 'x'
extra|extra operand 'extra'
CASES
# A help that cannot be written is a failure, not a success.
if [[ -w /dev/full ]]; then
  env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help >/dev/full 2>"$scratch/err"
  status=$?
  [[ $status == 1 ]] || fault "--help into a full disk: exit status $status"
  [[ -s $scratch/err ]] || fault "--help into a full disk: nothing said on stderr"
fi
[[ -e $scratch/config ]] && fault "the options wrote into the settings folder"
((faults == 0)) || exit 1
echo "command line answered without a display: $program"
