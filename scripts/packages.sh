# The Debian packages the game and its tests need; sourced by play.sh and test.sh.
# shellcheck shell=bash
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev libcups2-dev libfontconfig-dev
  fonts-dejavu-core fonts-liberation2)
TEST_PACKAGES=(libgtest-dev xvfb xauth cups cups-bsd cups-client cups-filters poppler-utils
  desktop-file-utils appstream librsvg2-bin dpkg-dev clang-14 libclang-rt-14-dev
  weston xwayland qt6-wayland mutter kwin-wayland imagemagick xdotool wmctrl x11-utils openbox
  dbus at-spi2-core python3-pyatspi libsm-dev orca brltty brltty-x11 qt6ct
  qt6-gtk-platformtheme adwaita-qt6 fonts-droid-fallback fonts-lohit-deva x11-xserver-utils
  build-essential debhelper devscripts lintian groff-base autopkgtest libc-l10n)
