#!/usr/bin/env bash
# AVR: wall time and peak memory of orbil-asm against avra and avr-as on the same program.
#
#   bench/run-avr-comparison.sh BUILD_DIR
#
# Environment: REPS (runs per measurement, best time kept; default 3), LINES (size of the big
# program; default 1000000), CUT (size of the smaller program; default 100000).
#
# gen_avr_source.py writes each program three times into bench/out/avr/ (ignored by git): in
# Orbil's, avra's and avr-as's syntax. The program is one linear image of about 1.1 words per
# line (some 1M words, 2 MB, for the big one), reached with JMP and CALL: orbil-asm assembles it
# for "Generic AVR" (no size limit; its I/O addresses need TGT_AVR.PRC in BUILD_DIR/bin), avra
# without .device (4M words), avr-as with -mmcu=avr6. avr-as is timed for the assembly to an
# object file only; for the binary comparison its object is then linked at 0 with a flat linker
# script (avr-ld --no-stubs, not timed). avra's Intel HEX is compared with Orbil's binary.
#
# Seconds are the best wall time of REPS runs, memory the largest peak RSS (/usr/bin/time -v,
# Debian package 'time'). Lines are the source lines of the file given to the assembler (the
# three sources have the same number of lines).
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=bench/lib.sh
. "$HERE/lib.sh"
bench_setup "$@"
OUT=$HERE/out/avr
GEN=$HERE/gen_avr_source.py

require_time
ls "$BUILD/bin" | grep -qix 'TGT_AVR.PRC' ||
  { echo "no TGT_AVR.PRC in $BUILD/bin: without it no I/O address is implemented" >&2; exit 2; }
AVRA=$(command -v avra || true)
AVRAS=$(command -v avr-as || true)
[ -n "$AVRA" ] || echo "note: avra not installed, its rows are left out (Debian package avra)" >&2
[ -n "$AVRAS" ] || echo "note: avr-as not installed, its rows are left out (Debian package binutils-avr)" >&2

mkdir -p "$OUT"
make_sources 'avr_%N.*' 'avr_%N.gas.s'

# ---- measuring ------------------------------------------------------------------------------

echo "orbil-asm: $ORBIL" >&2
echo "best of $REPS runs each" >&2

for n in "$LINES" "$CUT"; do
  run orbil-asm "$n" "$OUT/avr_$n.orbil.asm" "$ORBIL" --cpu avr {}
  [ -n "$AVRA" ] && run avra "$n" "$OUT/avr_$n.avra.asm" "$AVRA" -o "$OUT/avra-$n.hex" {}
  [ -n "$AVRAS" ] && run avr-as "$n" "$OUT/avr_$n.gas.s" "$AVRAS" -mmcu=avr6 -o "$OUT/avr-as-$n.o" {}
done

warn_orbil_errors

# ratio OTHER SIZE -> "time 0.29, memory 0.06"
ratio() {
  ratio_line "orbil-asm/$2" "$1/$2" "$(printf 'orbil-asm / %-7s %8d-line' "$1" "$2")"
}

# same_binary SIZE: Orbil's binary against avra's HEX and avr-as's linked object
same_binary() {
  local n=$1 bin=$OUT/avr_$1.orbil.BIN
  if [ -n "$AVRA" ]; then
    if python3 - "$OUT/avra-$n.hex" "$bin" <<'EOF'
import sys
memory, upper = {}, 0
for line in open(sys.argv[1]):
    line = line.strip()
    if not line.startswith(":"):
        continue
    d = bytes.fromhex(line[1:])
    if d[3] == 0:
        for i, b in enumerate(d[4:4 + d[0]]):
            memory[upper + ((d[1] << 8) | d[2]) + i] = b
    elif d[3] == 2:
        upper = ((d[4] << 8) | d[5]) << 4
    elif d[3] == 4:
        upper = ((d[4] << 8) | d[5]) << 16
mine = open(sys.argv[2], "rb").read()
image = bytes(memory.get(i, 0) for i in range(max(memory) + 1)) if memory else b""
sys.exit(0 if image == mine else 1)
EOF
    then
      echo "binary of the $n-line program: orbil-asm and avra identical ($(wc -c <"$bin") bytes)"
    else
      echo "binary of the $n-line program: orbil-asm and avra DIFFER"
    fi
  fi
  if [ -n "$AVRAS" ]; then
    local dir
    dir=$(dirname "$AVRAS")
    printf 'SECTIONS { .text 0 : { *(.text) } }\n' >"$OUT/flat.ld"
    if "$dir/avr-ld" -m avr6 --no-stubs -T "$OUT/flat.ld" -o "$OUT/avr-as-$n.elf" "$OUT/avr-as-$n.o" &&
      "$dir/avr-objcopy" -O binary -j .text "$OUT/avr-as-$n.elf" "$OUT/avr-as-$n.bin" &&
      cmp -s "$bin" "$OUT/avr-as-$n.bin"; then
      echo "binary of the $n-line program: orbil-asm and avr-as identical ($(wc -c <"$bin") bytes)"
    else
      echo "binary of the $n-line program: orbil-asm and avr-as DIFFER"
    fi
  fi
}

{
  echo
  print_table
  echo
  for n in "$LINES" "$CUT"; do
    ratio avra "$n"
    ratio avr-as "$n"
  done
  for n in "$LINES" "$CUT"; do
    same_binary "$n"
  done
} | tee "$OUT/results.txt"
