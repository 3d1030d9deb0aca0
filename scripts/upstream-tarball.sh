#!/usr/bin/env bash
# Makes the release tarball of Lexipeek: lexipeek-VERSION.tar.xz, whose one top folder
# lexipeek-VERSION/ holds the files of the tree but debian/, the Debian packaging, which the
# Debian source package carries apart.  In a git checkout a release is made from a commit, HEAD
# unless another is named: the files that commit holds, as it holds them, whatever the working
# tree has changed or added since (it says so when it has); it says which commit on standard
# error.  Outside git (a tree unpacked from such a tarball) it packs every file but build
# output.  Beside it goes lexipeek_VERSION.orig.tar.xz, a link to it under the name that
# dpkg-source looks for.  The same files give the same bytes: names sorted, owners and modes
# made plain, every date that of the commit (outside git, SOURCE_DATE_EPOCH or the newest
# file's).  VERSION is the project's version in that commit's CMakeLists.txt.
# Usage: upstream-tarball.sh [FOLDER [COMMIT]]   (FOLDER: where to write it, by default the
#                                                 folder that holds the tree)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(cd "${1:-$root/..}" && pwd)
cd "$root"

staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  commit=$(git rev-parse --verify --quiet "${2:-HEAD}^{commit}") ||
    { echo "upstream-tarball.sh: no commit ${2:-HEAD} in this repository" >&2; exit 1; }
  if [[ -z ${2:-} && -n $(git status --porcelain --untracked-files=normal) ]]; then
    echo "upstream-tarball.sh: the working tree differs from HEAD; the tarball leaves its" \
         "changes out" >&2
  fi
  git archive --format=tar "$commit" | tar -x -C "$staging"
  date=$(git log -1 --format=%ct "$commit")
  from="commit $commit ($(git log -1 --format='%cd' --date=iso-strict "$commit"))"
else
  [[ -z ${2:-} ]] || { echo "upstream-tarball.sh: no git here to find commit $2 in" >&2; exit 1; }
  find . \( -path ./.git -o -path ./build -o -path './build-*' -o -path './obj-*' \
    -o -path ./Testing \) -prune -o \( -type f -o -type l \) -printf '%P\0' |
    tar -c -f - --null --no-recursion --files-from=- | tar -x -C "$staging"
  date=${SOURCE_DATE_EPOCH:-$(find "$staging" -type f -printf '%T@\n' | sort -n | tail -n 1 |
    cut -d. -f1)}
  from="the files of $root, not a git checkout"
fi

version=$(sed -n 's/^project(lexipeek VERSION \([0-9.]*\).*/\1/p' "$staging/CMakeLists.txt")
[[ -n $version ]] || { echo "upstream-tarball.sh: no version in CMakeLists.txt" >&2; exit 1; }
top=lexipeek-$version
tarball=$out/$top.tar.xz

(cd "$staging" && find . \( -type f -o -type l \) -printf '%P\0' |
  while IFS= read -r -d '' file; do
    [[ $file == debian/* ]] || printf '%s\0' "$file"
  done | LC_ALL=C sort -z |
  LC_ALL=C tar -c -f - --format=gnu --transform="s|^|$top/|" \
    --owner=0 --group=0 --numeric-owner --mode='u+rw,go=rX,a-s' --mtime="@$date" \
    --null --no-recursion --files-from=-) |
  xz -6 --threads=1 >"$tarball.part"
mv "$tarball.part" "$tarball"
ln -sfn "$top.tar.xz" "$out/lexipeek_$version.orig.tar.xz"
echo "upstream-tarball.sh: $top.tar.xz made from $from" >&2
echo "$tarball"
