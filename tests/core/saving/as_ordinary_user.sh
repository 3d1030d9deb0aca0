#!/bin/sh
# Runs a test program as an ordinary user, for tests of what file permissions deny: root may
# read and write any file.  Run as root, it runs the program as nobody, from a copy in a fresh
# folder under /tmp (the build folder may lie where nobody cannot reach), with a home folder
# nobody owns.  Run as anyone else, it runs the program as it is.
set -eu
program=$1
shift
if [ "$(id -u)" -ne 0 ]; then
  exec "$program" "$@"
fi
place=$(mktemp -d /tmp/lexipeek-as-nobody-XXXXXX)
trap 'rm -rf "$place"' EXIT
chmod 0755 "$place"
cp "$program" "$place/"
mkdir "$place/home"
chown nobody:nogroup "$place/home"
# A leak-checker suppressions file in the checkout may be out of nobody's reach too.
suppressions=$(printf '%s' "${LSAN_OPTIONS:-}" | sed -n 's/^\(.*:\)\{0,1\}suppressions=\([^:]*\).*/\2/p')
if [ -n "$suppressions" ] && [ -f "$suppressions" ]; then
  cp "$suppressions" "$place/lsan.supp"
  chmod 0644 "$place/lsan.supp"
  LSAN_OPTIONS=$(printf '%s' "$LSAN_OPTIONS" | sed "s|^\(.*:\)\{0,1\}suppressions=[^:]*|\1suppressions=$place/lsan.supp|")
  export LSAN_OPTIONS
fi
status=0
HOME="$place/home" XDG_CONFIG_HOME="$place/home/.config" TMPDIR=/tmp \
  setpriv --reuid=nobody --regid=nogroup --clear-groups -- \
  "$place/$(basename "$program")" "$@" || status=$?
exit "$status"
