#!/usr/bin/env bash
# Builds the Debian package as a distribution would, from a clean copy of the tree
# (dpkg-buildpackage: the source package and the binary one), and checks it:
#  - lintian --pedantic says nothing of the .dsc, the .deb or the rest of the upload (any
#    tag, error to pedantic, fails; a tag overridden in debian/*.lintian-overrides is silent);
#  - the .deb holds the program in /usr/games, its print module in /usr/lib/lexipeek, the
#    manual page compressed and clean under groff -ww, the menu entry, the metainfo and the
#    icons, all valid, the licence once as a machine-readable copyright file, and no
#    maintainer script or conffile (apt-get remove then leaves nothing in dpkg's status);
#  - the program as unpacked answers --help and --version with no display, and the ways to
#    its print module and its licence built into it lead to the unpacked files;
#  - a second build, from another copy in another folder, later, under another time zone
#    and umask, gives the same bytes.
# Usage: debian_package_check.sh [--once]     (--once: no second build, no comparison)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
twice=1
[[ ${1:-} == --once ]] && twice=0
for tool in dpkg-buildpackage dh lintian dpkg-deb desktop-file-validate groff; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/packages.sh lists what this check needs)"
    exit 0
  fi
done
work=$(mktemp -d /tmp/lexipeek-deb.XXXXXX)
trap 'rm -rf "$work"' EXIT
faults=0
fault() { echo "FAULT: $*"; faults=$((faults + 1)); }
say() { printf '%s [%4ds] %s\n' "debian package" "$SECONDS" "$*"; }

# copy_tree DEST: the tree as git sees it (committed or not, ignored files left out), or the
# whole folder without build output when it is no git checkout.
copy_tree() {
  mkdir -p "$1"
  if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$root" && git ls-files -z -co --exclude-standard |
      while IFS= read -r -d '' file; do [[ -e $file ]] && printf '%s\0' "$file"; done |
      xargs -0 cp --parents -t "$1")
  else
    tar -C "$root" --exclude=./.git --exclude=./build --exclude='./build-*' \
      --exclude='./obj-*' --exclude=./debian/lexipeek --exclude=./debian/.debhelper -cf - . |
      tar -C "$1" -xf -
  fi
}

# build FOLDER ARGS...: dpkg-buildpackage in FOLDER, its log kept beside it.
build() {
  local folder=$1
  shift
  if ! (cd "$folder" && DEB_BUILD_OPTIONS="parallel=$(nproc)" \
        dpkg-buildpackage -us -uc "$@" >"$folder.log" 2>&1); then
    tail -n 40 "$folder.log"
    echo "FAULT: dpkg-buildpackage $* failed in $folder (log above)"
    exit 1
  fi
}

version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
first=$work/first/lexipeek
copy_tree "$first"
say "building $version from a copy in $first"
build "$first"
deb=$work/first/lexipeek_${version}_${arch}.deb
changes=$work/first/lexipeek_${version}_${arch}.changes
say "built $(basename "$deb") and the source package"

# lintian on everything the upload holds: .dsc, .deb, the debug symbols, .buildinfo.
lintian_said=$(lintian --pedantic --display-info --display-experimental --no-cfg \
  "$changes" 2>&1 | grep -v '^running with root privileges' || true)
if [[ -n $lintian_said ]]; then
  fault "lintian --pedantic has tags to report:"
  echo "$lintian_said"
fi
say "lintian --pedantic: ${lintian_said:-no tags}"

# What the package holds.
contents=$(dpkg-deb --contents "$deb" | awk '{print $1, $NF}')
app=io.github.lexipeek.Lexipeek
expected=(
  "-rwxr-xr-x ./usr/games/lexipeek"
  "-rw-r--r-- ./usr/lib/lexipeek/liblexipeek-print.so"
  "-rw-r--r-- ./usr/share/man/man6/lexipeek.6.gz"
  "-rw-r--r-- ./usr/share/applications/$app.desktop"
  "-rw-r--r-- ./usr/share/metainfo/$app.metainfo.xml"
  "-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/$app.svg"
  "-rw-r--r-- ./usr/share/doc/lexipeek/copyright"
  "-rw-r--r-- ./usr/share/doc/lexipeek/changelog.gz")
for size in 16 32 48 64 128 256; do
  expected+=("-rw-r--r-- ./usr/share/icons/hicolor/${size}x${size}/apps/$app.png")
done
for line in "${expected[@]}"; do
  grep -qxF -- "$line" <<<"$contents" || fault "the package lacks '$line'"
done
grep -E ' \./usr/(bin|local)/| \./usr/share/doc/lexipeek/LICENSE' <<<"$contents" &&
  fault "the package holds files where it should not (above)"
control_members=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t)
# Either would keep the package in dpkg's status ("rc") after apt-get remove.
grep -E '(pre|post)(inst|rm)$|conffiles$' <<<"$control_members" &&
  fault "the package has maintainer scripts or conffiles (above)"
dpkg-deb --ctrl-tarfile "$deb" | tar -xO --wildcards '*triggers' 2>/dev/null | grep ldconfig &&
  fault "the package activates ldconfig"
[[ $(dpkg-deb --field "$deb" Section) == games ]] || fault "the package is not in games"
[[ $(dpkg-deb --field "$deb" Maintainer) =~ \<[^@\>]+@[^@\>]+\>$ ]] ||
  fault "the Maintainer has no e-mail address"

unpacked=$work/unpacked
dpkg-deb -x "$deb" "$unpacked"
[[ $(head -n 1 "$unpacked/usr/share/doc/lexipeek/copyright") == \
   "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
  fault "the copyright file is not in the machine-readable format"
grep -q '^License: Expat$' "$unpacked/usr/share/doc/lexipeek/copyright" ||
  fault "the copyright file gives no licence"
man_said=$(zcat "$unpacked/usr/share/man/man6/lexipeek.6.gz" | groff -man -ww -z 2>&1)
[[ -z $man_said ]] || fault "groff -ww on the manual page: $man_said"
desktop_said=$(desktop-file-validate "$unpacked/usr/share/applications/$app.desktop" 2>&1)
[[ -z $desktop_said ]] || fault "desktop-file-validate: $desktop_said"
"$root/tests/packaging/check_metainfo.sh" "$unpacked/usr/share/metainfo/$app.metainfo.xml" \
  >"$work/metainfo.log" || fault "the metainfo: $(cat "$work/metainfo.log")"

# The program as unpacked: no display needed for --help and --version.
program=$unpacked/usr/games/lexipeek
"$root/tests/core/command_line_check.sh" "$program" "${version%%-*}" ||
  fault "the packaged program's command line (above)"
# The files the program finds from its own folder, and the installed places it falls back on,
# as the build compiled them in: each leads to a file in the package.
definitions=$(grep -ohE 'LEXIPEEK_[A-Z_]+=[^ ]+' "$first"/obj-*/compile_commands.json |
  tr -d '\\"' | sort -u)
for name in LEXIPEEK_PRINT_MODULE_FROM_PROGRAM LEXIPEEK_LICENCE_FROM_PROGRAM \
            LEXIPEEK_PRINT_MODULE_FILE LEXIPEEK_LICENCE_FILE; do
  path=$(sed -n "s/^$name=//p" <<<"$definitions")
  case $path in
    /usr/*) found=$unpacked$path ;;
    ../*) found=$unpacked/usr/games/$path ;;
    *) found= ;;
  esac
  [[ -n $found && -f $found ]] || fault "$name is '$path': no such file in the package"
done
say "contents, manual page, desktop entry, metainfo and the program's command line checked"

if ((twice)); then
  # Later, elsewhere, with a longer path, another time zone and another umask.
  second=$work/second/in/another/place/lexipeek-$version
  copy_tree "$second"
  say "building again from a copy in $second"
  (umask 002 && TZ=America/St_Johns build "$second" -b)
  for built in "$work"/first/*.deb; do
    other=$work/second/in/another/place/$(basename "$built")
    if cmp -s "$built" "$other"; then
      say "$(basename "$built"): identical ($(sha256sum <"$built" | cut -c1-16)…)"
    else
      fault "$(basename "$built") differs between the two builds"
      diff <(dpkg-deb --contents "$built") <(dpkg-deb --contents "$other") | head -20 || true
    fi
  done
fi

((faults == 0)) || { echo "$faults fault(s) in the Debian package"; exit 1; }
say "all checks passed"
