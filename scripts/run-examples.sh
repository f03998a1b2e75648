#!/usr/bin/env bash
# Assembles every example program with orbil-asm and shows the summaries and output files.
# examples/<family>/*.asm is assembled for that family's CPU (z80, 8051, avr, 8048).
set -uo pipefail
build=${1:-build}
cd "$(dirname "$0")/.."
tool="$build/bin/orbil-asm"
[ -x "$tool" ] || { echo "orbil-asm not built in $build" >&2; exit 2; }

status=0
for dir in examples/*/; do
  family=$(basename "$dir")
  for src in "$dir"*.asm; do
    [ -e "$src" ] || continue
    # A file that only serves others (included, or a macro library) says so on its first line.
    head -n 1 "$src" | grep -qi 'include file' && continue
    echo "== $src ($family)"
    "$tool" --cpu "$family" --listing --labels --hex --warnings "$src" || status=1
    echo
  done
done
exit $status
