#!/usr/bin/env bash
# Assembles every example program with orbil-asm and shows the summaries and output files;
# examples/<family>/*.asm is assembled for that family's CPU (z80, 8051, avr, 8048). Then, with a
# display, starts the IDE on the Z80 example project ($examples/z80/crc16.APJ); without one, says how
# to start it. Every family folder holds its own project with its back-end and options. The first
# argument is the build folder (or an installation prefix: its bin/orbil-asm is used), the second
# the folder of the examples (default examples/).
set -uo pipefail
build=${1:-build}
examples=${2:-examples}
cd "$(dirname "$0")/.."
tool="$build/bin/orbil-asm"
[ -x "$tool" ] || { echo "orbil-asm not built in $build" >&2; exit 2; }

status=0
for dir in "$examples"/*/; do
  family=$(basename "$dir")
  for src in "$dir"*.asm; do
    [ -e "$src" ] || continue
    # A file that only serves others (included, or a macro library) says so on its first line.
    head -n 1 "$src" | grep -qi 'include file' && continue
    # The options of the "Assemble with: orbil-asm ..." line in the file's head, else --cpu <family>.
    line=$(grep -m1 -o 'Assemble with: orbil-asm .*' "$src" | sed 's/^Assemble with: orbil-asm //')
    if [ -n "$line" ]; then
      eval "set -- $line"
      set -- "${@:1:$(($# - 1))}" # without the file name
    else
      set -- --cpu "$family"
    fi
    echo "== $src ($*)"
    "$tool" "$@" --listing --labels --hex --warnings "$src" || status=1
    echo
  done
done

ide="$build/bin/orbil"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$ide" ]; then
  echo "== starting the IDE: $ide $examples/z80/crc16.APJ (F9 assembles)"
  "$ide" $examples/z80/crc16.APJ || status=1
else
  echo "No display: start the IDE on a desktop with"
  echo "  $ide $examples/z80/crc16.APJ"
  echo "(or $examples/8051/blink.APJ, $examples/avr/blink.APJ, $examples/8048/patterns.APJ) and press F9."
fi
exit $status
