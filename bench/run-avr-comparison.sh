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

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
BUILD=$(cd "$1" && pwd)
HERE=$(cd "$(dirname "$0")" && pwd)
OUT=$HERE/out/avr
GEN=$HERE/gen_avr_source.py
REPS=${REPS:-3}
LINES=${LINES:-1000000}
CUT=${CUT:-100000}
ORBIL=$BUILD/bin/orbil-asm

[ -x "$ORBIL" ] || { echo "no $ORBIL: build first" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "no /usr/bin/time: install the Debian package 'time'" >&2; exit 2; }
ls "$BUILD/bin" | grep -qix 'TGT_AVR.PRC' ||
  { echo "no TGT_AVR.PRC in $BUILD/bin: without it no I/O address is implemented" >&2; exit 2; }
AVRA=$(command -v avra || true)
AVRAS=$(command -v avr-as || true)
[ -n "$AVRA" ] || echo "note: avra not installed, its rows are left out (Debian package avra)" >&2
[ -n "$AVRAS" ] || echo "note: avr-as not installed, its rows are left out (Debian package binutils-avr)" >&2

mkdir -p "$OUT"

# ---- sources --------------------------------------------------------------------------------

# Regenerates when the output is missing or older than the generator.
for n in "$LINES" "$CUT"; do
  if [ ! -f "$OUT/avr_$n.gas.s" ] || [ "$GEN" -nt "$OUT/avr_$n.gas.s" ]; then
    echo "generating $OUT/avr_$n.*" >&2
    python3 "$GEN" "$OUT" --lines "$n" >/dev/null
  fi
done

# ---- measuring ------------------------------------------------------------------------------

# measure LOG COMMAND... -> M_SECS (best wall time), M_RSS_KB (largest peak RSS)
measure() {
  local log=$1
  shift
  local tv=$OUT/last-time.txt best="" rss=0 t0 t1 secs kb
  for ((r = 0; r < REPS; r++)); do
    t0=$(date +%s%N)
    if ! /usr/bin/time -v -o "$tv" "$@" >"$log" 2>&1; then
      echo "failed: $*" >&2
      tail -5 "$log" >&2
      exit 1
    fi
    t1=$(date +%s%N)
    secs=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.4f", (b - a) / 1e9 }')
    kb=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$tv")
    if [ -z "$best" ] || awk -v s="$secs" -v b="$best" 'BEGIN { exit !(s < b) }'; then best=$secs; fi
    [ "$kb" -gt "$rss" ] && rss=$kb
  done
  M_SECS=$best
  M_RSS_KB=$rss
}

declare -A SECS RSS
ROWS=()
# run NAME SIZE SOURCE-SUFFIX COMMAND...: measures and keeps a table row; {} in COMMAND is the source
run() {
  local name=$1 n=$2 suffix=$3
  shift 3
  local src=$OUT/avr_$n.$suffix
  local lines
  lines=$(wc -l <"$src")
  echo "running $name on $(basename "$src")" >&2
  local cmd=() a
  for a in "$@"; do [ "$a" = "{}" ] && cmd+=("$src") || cmd+=("$a"); done
  measure "$OUT/$name-$n.log" "${cmd[@]}"
  SECS[$name/$n]=$M_SECS
  RSS[$name/$n]=$M_RSS_KB
  ROWS+=("$(awk -v a="$name" -v l="$lines" -v s="$M_SECS" -v k="$M_RSS_KB" 'BEGIN {
    printf "%-10s %10d %9.3f %12.0f %9.1f", a, l, s, l / s, k / 1024 }')")
}

echo "orbil-asm: $ORBIL" >&2
echo "best of $REPS runs each" >&2

for n in "$LINES" "$CUT"; do
  run orbil-asm "$n" orbil.asm "$ORBIL" --cpu avr {}
  [ -n "$AVRA" ] && run avra "$n" avra.asm "$AVRA" -o "$OUT/avra-$n.hex" {}
  [ -n "$AVRAS" ] && run avr-as "$n" gas.s "$AVRAS" -mmcu=avr6 -o "$OUT/avr-as-$n.o" {}
done

if grep -q '^0 errors' "$OUT/orbil-asm-$LINES.log" && grep -q '^0 errors' "$OUT/orbil-asm-$CUT.log"; then :; else
  echo "warning: orbil-asm reported errors:" >&2
  grep -h 'errors,' "$OUT"/orbil-asm-*.log >&2
fi

# ratio OTHER SIZE -> "time 0.29, memory 0.06"
ratio() {
  local k=$1/$2
  [ -n "${SECS[$k]:-}" ] || return 0
  awk -v os="${SECS[orbil-asm/$2]}" -v ts="${SECS[$k]}" -v om="${RSS[orbil-asm/$2]}" -v tm="${RSS[$k]}" \
    -v name="$1" -v n="$2" 'BEGIN {
      printf "orbil-asm / %-7s %8d-line program: time %.2f, memory %.2f\n", name, n, os / ts, om / tm }'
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
  printf "%-10s %10s %9s %12s %9s\n" assembler lines seconds "lines/s" "RSS MiB"
  printf '%s\n' "${ROWS[@]}"
  echo
  for n in "$LINES" "$CUT"; do
    ratio avra "$n"
    ratio avr-as "$n"
  done
  for n in "$LINES" "$CUT"; do
    same_binary "$n"
  done
} | tee "$OUT/results.txt"
