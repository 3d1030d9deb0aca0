#!/usr/bin/env bash
# Builds the Debian package as a distribution would, from a clean copy of the tree and the
# upstream tarball that scripts/upstream-tarball.sh makes of it (dpkg-buildpackage: the
# source package, 3.0 (quilt), and the binary one, the headless tests run by dh_auto_test),
# and checks it:
#  - the tree is that tarball and debian/, and dh_auto_test ran the tests labelled headless,
#    every one passing;
#  - lintian --pedantic says nothing of the .dsc, the .deb or the rest of the upload (any
#    tag, error to pedantic, fails; a tag overridden in debian/*lintian-overrides is silent);
#  - the .deb holds the program in /usr/games, its print module in /usr/lib/lexipeek, the
#    manual page compressed and clean under groff -ww, the menu entry, the metainfo and the
#    icons, all valid, the player's README, the licence once as a machine-readable copyright
#    file, and no maintainer script or conffile;
#  - the program as unpacked answers --help and --version with no display, and the ways to
#    its print module and its licence built into it lead to the unpacked files;
#  - autopkgtest runs debian/tests on the package installed on this machine (the command line
#    with no display, the print module's libraries, the game's window under xvfb-run and
#    SIGTERM), and its window test fails when the game shows no window on the display;
#    apt-get remove then leaves nothing behind, not even an entry in dpkg's status;
#  - a second build, from the source package unpacked in another folder, later, under another
#    time zone and umask and with the nocheck profile (no tests built or run), gives the same
#    bytes.
# autopkgtest installs the package with apt-get, so that part needs root; as anyone else, or
# without autopkgtest, it says it skipped it.  A lexipeek installed before the check is left
# installed, at the version just built.
# Usage: debian_package_check.sh [--once]     (--once: no second build, no comparison)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
twice=1
[[ ${1:-} == --once ]] && twice=0
for tool in dpkg-buildpackage dh lintian dpkg-deb desktop-file-validate groff xz; do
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

# The tree as it stands, in a git checkout, as a commit: HEAD when nothing has changed since,
# else a commit made here of the working tree on top of HEAD (changed, added and removed files,
# ignored ones left out), which no branch names.  A release is made from a commit
# (scripts/upstream-tarball.sh), so the tree under test becomes one.
commit=
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  commit=$(git -C "$root" rev-parse HEAD)
  if [[ -n $(git -C "$root" status --porcelain --untracked-files=normal) ]]; then
    export GIT_INDEX_FILE=$work/index
    git -C "$root" read-tree HEAD
    git -C "$root" add -A
    tree=$(git -C "$root" write-tree)
    unset GIT_INDEX_FILE
    head_date=$(git -C "$root" log -1 --format=%cd --date=raw HEAD)
    commit=$(GIT_AUTHOR_NAME=debian_package_check GIT_AUTHOR_EMAIL=check@localhost \
      GIT_COMMITTER_NAME=debian_package_check GIT_COMMITTER_EMAIL=check@localhost \
      GIT_AUTHOR_DATE=$head_date GIT_COMMITTER_DATE=$head_date \
      git -C "$root" commit-tree "$tree" -p HEAD -m "The working tree as it stood, for the check")
  fi
fi

# copy_tree DEST: the files of that commit, or the whole folder without build output when it
# is no git checkout: the files of the upstream tarball, and debian/.
copy_tree() {
  mkdir -p "$1"
  if [[ -n $commit ]]; then
    git -C "$root" archive --format=tar "$commit" | tar -x -C "$1"
  else
    tar -C "$root" --exclude=./.git --exclude=./build --exclude='./build-*' \
      --exclude='./obj-*' --exclude=./Testing --exclude=./debian/lexipeek \
      --exclude=./debian/.debhelper -cf - . |
      tar -C "$1" -xf -
  fi
}

# build FOLDER ARGS...: dpkg-buildpackage in FOLDER, its log kept beside it.
build() {
  local folder=$1
  shift
  if ! (cd "$folder" && DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" \
        dpkg-buildpackage -us -uc "$@" >"$folder.log" 2>&1); then
    tail -n 40 "$folder.log"
    echo "FAULT: dpkg-buildpackage $* failed in $folder (log above)"
    exit 1
  fi
}

version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
upstream=${version%-*}
[[ $version == "$upstream"-* ]] || fault "the version $version has no Debian revision"
[[ $(cat "$root/debian/source/format") == "3.0 (quilt)" ]] ||
  fault "the source format is not 3.0 (quilt)"
arch=$(dpkg --print-architecture)
first=$work/first/lexipeek-$upstream
copy_tree "$first"
"$root/scripts/upstream-tarball.sh" "$work/first" $commit >/dev/null
say "building $version from $(basename "$(readlink -f "$work/first/lexipeek_$upstream.orig.tar.xz")") and a copy in $first"
# In a language other than English, as a player's or a builder's machine may be set: the
# tests that compare the system's words with their own take them from the C library
# (libc-l10n holds its German).
LANGUAGE=de build "$first"
deb=$work/first/lexipeek_${version}_${arch}.deb
dsc=$work/first/lexipeek_${version}.dsc
changes=$work/first/lexipeek_${version}_${arch}.changes
say "built $(basename "$deb") and the source package"

# The source package: the upstream tarball as it is, and debian/ with no patches; dpkg-source
# -b would have refused a tree that differs from the tarball outside debian/.
grep -q "lexipeek_$upstream.orig.tar.xz$" "$dsc" || fault "the .dsc names no upstream tarball"
debian_files=$(tar -tJf "$work/first/lexipeek_${version}.debian.tar.xz")
grep -v '^debian/' <<<"$debian_files" && fault "the Debian tarball holds more than debian/"
grep '^debian/patches/.' <<<"$debian_files" && fault "the source package patches the upstream source"
grep '/debian/' <(tar -tJf "$work/first/lexipeek-$upstream.tar.xz") &&
  fault "the upstream tarball holds the Debian packaging"
# dh_auto_test ran the headless tests, all of them passing.
tests_said=$(sed -n '/dh_auto_test/,/dh_prep\|dh_testroot/p' "$first.log")
if ! grep -qE '^100% tests passed, 0 tests failed out of [1-9]' <<<"$tests_said" ||
   ! grep -qE '^headless += ' <<<"$tests_said"; then
  fault "dh_auto_test ran no headless tests, or not all passed:"
  tail -n 20 <<<"$tests_said"
fi
say "dh_auto_test: $(grep -E '^100% tests passed' <<<"$tests_said" | sed 's/.*out of //') headless tests passed, $(grep -E '^Total Test time' <<<"$tests_said" | sed 's/.*= *//')"

# lintian on everything the upload holds: .dsc, both tarballs, .deb, the debug symbols,
# .buildinfo.
# The package builds on Debian 12 and on unstable, and is lintian-clean on both; its overrides
# are the ones unstable's lintian needs (debian/*lintian-overrides say why).  A lintian older
# than the policy that the package follows (Debian 12's knows policy up to 4.6.2) is told to
# keep quiet of what only its age makes it say: that the policy is newer than it knows (as it
# keeps quiet itself for backports), that the overrides of tags it has never heard of name no
# tag it knows (alien-tag) and, having no tag, the same context twice; and of the two
# overrides it has no use for, it need not say they are unused: the old debhelper compat
# level, which it does not call old, and the words a compiler cuts at the edge of a piece,
# where this one cuts none.
# Unstable's lintian says all of these where they hold.
standards=$(sed -n 's/^Standards-Version: *//p' "$root/debian/control")
quiet=()
unused='^$'
if ! grep -q "\"version\" *: *\"$standards\(\.0\)\?\"" \
     /usr/share/lintian/data/debian-policy/releases.json 2>/dev/null; then
  quiet=(--suppress-tags newer-standards-version,alien-tag,duplicate-override-context)
  # (and the count of unused overrides it then adds: any other is still said in a line of
  # its own)
  unused=': unused-override (package-uses-old-debhelper-compat-version 13'
  unused+='|spelling-error-in-binary \* ) |^N: .* unused overrides?$'
  say "lintian $(lintian --version | sed 's/^Lintian v//') predates policy $standards: ${quiet[*]}"
fi
lintian_said=$(lintian --pedantic --display-info --display-experimental --no-cfg "${quiet[@]}" \
  "$changes" 2>&1 | grep -v '^running with root privileges' | grep -vE "$unused" || true)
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
  "-rw-r--r-- ./usr/share/doc/lexipeek/README.md"
  "-rw-r--r-- ./usr/share/doc/lexipeek/copyright"
  "-rw-r--r-- ./usr/share/doc/lexipeek/changelog.Debian.gz")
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
[[ $(dpkg-deb --field "$deb" Recommends) == \
   "fonts-dejavu-core, fonts-liberation (>= 1:2) | fonts-liberation2" ]] ||
  fault "the fonts are not the package's Recommends"
[[ $(dpkg-deb --field "$deb" Suggests) == "orca, qt6-wayland" ]] ||
  fault "the package does not suggest orca and qt6-wayland"
grep -E '^Depends:.*fonts-' <(dpkg-deb --field "$deb") && fault "the package depends on fonts"

unpacked=$work/unpacked
dpkg-deb -x "$deb" "$unpacked"
[[ $(head -n 1 "$unpacked/usr/share/doc/lexipeek/copyright") == \
   "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
  fault "the copyright file is not in the machine-readable format"
grep -q '^License: Expat$' "$unpacked/usr/share/doc/lexipeek/copyright" ||
  fault "the copyright file gives no licence"
grep -q '^Files: src/core/game/word_list.cpp$' "$unpacked/usr/share/doc/lexipeek/copyright" ||
  fault "the copyright file does not say where the word list comes from"
cmp -s "$unpacked/usr/share/doc/lexipeek/README.md" "$root/docs/playing.md" ||
  fault "the installed README is not the player's (docs/playing.md)"
man_said=$(zcat "$unpacked/usr/share/man/man6/lexipeek.6.gz" | groff -man -ww -z 2>&1)
[[ -z $man_said ]] || fault "groff -ww on the manual page: $man_said"
desktop_said=$(desktop-file-validate "$unpacked/usr/share/applications/$app.desktop" 2>&1)
[[ -z $desktop_said ]] || fault "desktop-file-validate: $desktop_said"
"$root/tests/packaging/check_metainfo.sh" "$unpacked/usr/share/metainfo/$app.metainfo.xml" \
  >"$work/metainfo.log" || fault "the metainfo: $(cat "$work/metainfo.log")"

# The program as unpacked: no display needed for --help and --version.
program=$unpacked/usr/games/lexipeek
"$root/tests/core/platform/command_line_check.sh" "$program" "$upstream" ||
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

# autopkgtest: debian/tests of the source package, on the package installed on this machine.
installed() { dpkg-query -W -f='${db:Status-Abbrev}' lexipeek 2>/dev/null | grep -q '^.i'; }
if ! command -v autopkgtest >/dev/null; then
  say "SKIPPED autopkgtest: it is not installed (scripts/packages.sh lists it)"
elif ((EUID != 0)); then
  say "SKIPPED autopkgtest: installing the package needs root"
else
  installed && was_installed=1 || was_installed=0
  if ! autopkgtest --no-built-binaries "$deb" "$dsc" -- null >"$work/autopkgtest.log" 2>&1; then
    fault "autopkgtest failed:"
    tail -n 40 "$work/autopkgtest.log"
  fi
  results=$(sed -n '/@@@@@@@@@@@@@@@@@@@@ summary$/,$p' "$work/autopkgtest.log")
  for test in command-line print-module game-window; do
    grep -qE "^$test +PASS" <<<"$results" || fault "autopkgtest: $test did not pass"
  done
  say "autopkgtest: $(grep -cE ' PASS' <<<"$results") tests passed"
  sed -n 's/^\(window .* shown after .*\)/  \1/p' "$work/autopkgtest.log"

  # The window test fails when the game shows no window on the display: here the game runs on
  # Qt's offscreen platform, whose window no display ever sees.
  autopkgtest_status=0
  autopkgtest --no-built-binaries --test-name=game-window --env=QT_QPA_PLATFORM=offscreen \
    --env=LEXIPEEK_WINDOW_WAIT=5 "$deb" "$dsc" -- null >"$work/no-window.log" 2>&1 ||
    autopkgtest_status=$?
  if ((autopkgtest_status != 4)) || ! grep -q 'FAULT: no window titled Lexipeek' "$work/no-window.log"
  then
    fault "autopkgtest's window test did not fail (status $autopkgtest_status) with no window:"
    tail -n 20 "$work/no-window.log"
  fi
  say "autopkgtest with no window on the display: failed as it must (status $autopkgtest_status)"

  if ((was_installed)); then
    say "lexipeek was installed before this check: the version just built stays installed"
  else
    DEBIAN_FRONTEND=noninteractive apt-get remove -y lexipeek >"$work/remove.log" 2>&1 ||
      fault "apt-get remove lexipeek failed: $(tail -n 5 "$work/remove.log")"
    left=$(dpkg-query -W -f='${db:Status-Abbrev}' lexipeek 2>/dev/null || true)
    [[ -z ${left// /} || $left == un* ]] || fault "after apt-get remove, dpkg still lists lexipeek as '$left'"
    for place in /usr/games/lexipeek /usr/lib/lexipeek /usr/share/doc/lexipeek; do
      [[ ! -e $place ]] || fault "apt-get remove left $place"
    done
    say "apt-get remove: nothing left"
  fi
fi

if ((twice)); then
  # Later, elsewhere, with a longer path, another time zone and another umask, from the source
  # package, with the nocheck profile.
  second=$work/second/in/another/place/lexipeek-$upstream
  mkdir -p "$(dirname "$second")"
  dpkg-source -x "$dsc" "$second" >"$work/second.unpack.log" 2>&1 ||
    { cat "$work/second.unpack.log"; fault "dpkg-source -x $(basename "$dsc") failed"; }
  say "building again, with the nocheck profile, from the source package unpacked in $second"
  (umask 002 && TZ=America/St_Johns build "$second" -b -Pnocheck)
  grep -qE '^Test project |tests passed' "$second.log" && fault "the nocheck build ran tests"
  find "$second"/obj-* -name 'game_rules_test' | grep -q . && fault "the nocheck build built tests"
  # DEB_BUILD_OPTIONS=nocheck, without the profile, leaves the tests out as well.
  (cd "$second" && DEB_BUILD_OPTIONS=nocheck make -s -f debian/rules -n \
    override_dh_auto_configure) | grep -q -- '-DLEXIPEEK_BUILD_TESTS=OFF' ||
    fault "DEB_BUILD_OPTIONS=nocheck still builds the tests"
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
