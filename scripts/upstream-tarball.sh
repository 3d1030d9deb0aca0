#!/usr/bin/env bash
# Makes the release tarball of Lexipeek from the tree: lexipeek-VERSION.tar.xz, whose one top
# folder lexipeek-VERSION/ holds the files of the tree but debian/, the Debian packaging, which
# the Debian source package carries apart.  In a git checkout these are the files git knows,
# committed or not, ignored ones left out; elsewhere, every file but build output.  Beside it
# goes lexipeek_VERSION.orig.tar.xz, a link to it under the name that dpkg-source looks for.
# The same files give the same bytes: names sorted, owners and modes made plain, every date
# that of the last commit (or SOURCE_DATE_EPOCH, or the newest file, outside git).
# VERSION is the project's version in CMakeLists.txt.
# Usage: upstream-tarball.sh [FOLDER]     (default: the folder that holds the tree)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(cd "${1:-$root/..}" && pwd)
version=$(sed -n 's/^project(lexipeek VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
[[ -n $version ]] || { echo "upstream-tarball.sh: no version in CMakeLists.txt" >&2; exit 1; }
top=lexipeek-$version
tarball=$out/$top.tar.xz

cd "$root"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files() { git ls-files -z -co --exclude-standard; }
  date=$(git log -1 --format=%ct 2>/dev/null || echo 0)
else
  files() {
    find . \( -path ./.git -o -path ./build -o -path './build-*' -o -path './obj-*' \
      -o -path ./Testing \) -prune -o \( -type f -o -type l \) -printf '%P\0'
  }
  date=${SOURCE_DATE_EPOCH:-$(find . -type f -printf '%T@\n' | sort -n | tail -n 1 | cut -d. -f1)}
fi
files | while IFS= read -r -d '' file; do
    [[ $file == debian/* || ! -e $file ]] || printf '%s\0' "$file"
  done | LC_ALL=C sort -z |
  LC_ALL=C tar -c -f - --format=gnu --transform="s|^|$top/|" \
    --owner=0 --group=0 --numeric-owner --mode='u+rw,go=rX,a-s' --mtime="@$date" \
    --null --no-recursion --files-from=- |
  xz -6 --threads=1 >"$tarball.part"
mv "$tarball.part" "$tarball"
ln -sfn "$top.tar.xz" "$out/lexipeek_$version.orig.tar.xz"
echo "$tarball"
