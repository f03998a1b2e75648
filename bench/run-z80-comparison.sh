#!/usr/bin/env bash
# Z80: wall time and peak memory of orbil-asm against pasmo and z80asm on the same program.
#
#   bench/run-z80-comparison.sh BUILD_DIR
#
# Environment: REPS (runs per measurement, best time kept; default 3), LINES (size of the big
# program; default 1000000), CUT (size of the smaller program; default 100000).
#
# gen_z80_source.py writes each program twice into bench/out/z80/ (ignored by git): in Orbil's
# syntax, where every 16 KB bank starts with SETBASE 0C000H, and for pasmo and z80asm, where it
# starts with ORG 0C000H. z80asm needs far more than linear time on large sources, so it runs
# on the smaller program only, and Orbil and pasmo run on both. pasmo's binary is a 64 KB memory
# image (later banks overwrite earlier ones at 0C000H); z80asm's binary is compared with Orbil's.
#
# Seconds are the best wall time of REPS runs, memory the largest peak RSS (/usr/bin/time -v,
# Debian package 'time'). Lines are the source lines of the file given to the assembler.
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=bench/lib.sh
. "$HERE/lib.sh"
bench_setup "$@"
OUT=$HERE/out/z80
GEN=$HERE/gen_z80_source.py

require_time
PASMO=$(command -v pasmo || true)
Z80ASM=$(command -v z80asm || true)
[ -n "$PASMO" ] || echo "note: pasmo not installed, its rows are left out" >&2
[ -n "$Z80ASM" ] || echo "note: z80asm not installed, its rows are left out" >&2

mkdir -p "$OUT"
make_sources 'z80_%N.*.asm' 'z80_%N.other.asm'

# ---- measuring ------------------------------------------------------------------------------

echo "orbil-asm: $ORBIL" >&2
echo "best of $REPS runs each" >&2

run orbil-asm "$LINES" "$OUT/z80_$LINES.orbil.asm" "$ORBIL" --cpu z80 {}
[ -n "$PASMO" ] && run pasmo "$LINES" "$OUT/z80_$LINES.other.asm" "$PASMO" --bin {} "$OUT/pasmo-$LINES.bin"
run orbil-asm "$CUT" "$OUT/z80_$CUT.orbil.asm" "$ORBIL" --cpu z80 {}
[ -n "$PASMO" ] && run pasmo "$CUT" "$OUT/z80_$CUT.other.asm" "$PASMO" --bin {} "$OUT/pasmo-$CUT.bin"
[ -n "$Z80ASM" ] && run z80asm "$CUT" "$OUT/z80_$CUT.other.asm" "$Z80ASM" -i {} -o "$OUT/z80asm-$CUT.bin"

warn_orbil_errors

# ratio OTHER SIZE -> "time 0.29, memory 0.06, goal met"
ratio() {
  ratio_line "orbil-asm/$2" "$1/$2" "$(printf 'orbil-asm / %-7s %8d-line' "$1" "$2")" goal
}

{
  echo
  print_table
  echo
  ratio pasmo "$LINES"
  ratio pasmo "$CUT"
  ratio z80asm "$CUT"
  if [ -n "$Z80ASM" ]; then
    if cmp -s "$OUT/z80_$CUT.orbil.BIN" "$OUT/z80asm-$CUT.bin"; then
      echo "binary of the $CUT-line program: orbil-asm and z80asm identical ($(wc -c <"$OUT/z80asm-$CUT.bin") bytes)"
    else
      echo "binary of the $CUT-line program: orbil-asm and z80asm DIFFER"
    fi
  fi
} | tee "$OUT/results.txt"
