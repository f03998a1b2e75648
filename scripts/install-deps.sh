#!/usr/bin/env bash
# Installs the Debian packages that building and testing Orbil need; runs apt-get only for what is
# missing, so a second run does nothing.
set -euo pipefail

packages=(
  g++ cmake ninja-build make         # compiler and build
  clang libclang-rt-dev              # fuzzing (libFuzzer) and sanitizer runtimes
  qt6-base-dev qt6-svg-dev           # the windows (Qt 6 Widgets) and their SVG icons
  qt6-qpa-plugins                    # Qt's X11 platform plugin, for the IDE on a desktop
  qt6-translations-l10n              # German texts of Qt's own dialogs (files, printer) and key names
  qt6-tools-dev qt6-l10n-tools       # the English texts: lupdate and lrelease with their CMake support
  libgtest-dev libbenchmark-dev      # unit tests and micro-benchmarks
  nlohmann-json3-dev                 # JSON of the language server (orbil-lsp)
  neovim                             # a real client of orbil-lsp in its tests
  python3                            # test and benchmark scripts
  pasmo z80asm as31 avra binutils-avr d52  # independent assemblers and a disassembler the machine
                                           # code of the back-ends is checked against
  fonts-dejavu-core                  # fonts the windows are drawn with
  poppler-utils                      # printing tests: PDF pages to images (pdftoppm) and text (pdftotext)
  xvfb xdotool openbox imagemagick   # the IDE's end-to-end tests: a virtual display, input,
  x11-xkb-utils dbus at-spi2-core    # a window manager, screenshots, the keyboard layout and
  python3-pyatspi                    # the accessibility tree
  dpkg-dev fakeroot lintian file     # the Debian package (`make package`): dpkg-shlibdeps for its
                                     # dependencies, lintian to check it
  desktop-file-utils shared-mime-info man-db  # the installation's desktop entry, MIME types and
                                              # manual pages are checked with their own tools
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
