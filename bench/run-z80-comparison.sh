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

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
BUILD=$(cd "$1" && pwd)
HERE=$(cd "$(dirname "$0")" && pwd)
OUT=$HERE/out/z80
GEN=$HERE/gen_z80_source.py
REPS=${REPS:-3}
LINES=${LINES:-1000000}
CUT=${CUT:-100000}
ORBIL=$BUILD/bin/orbil-asm

[ -x "$ORBIL" ] || { echo "no $ORBIL: build first" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "no /usr/bin/time: install the Debian package 'time'" >&2; exit 2; }
PASMO=$(command -v pasmo || true)
Z80ASM=$(command -v z80asm || true)
[ -n "$PASMO" ] || echo "note: pasmo not installed, its rows are left out" >&2
[ -n "$Z80ASM" ] || echo "note: z80asm not installed, its rows are left out" >&2

mkdir -p "$OUT"

# ---- sources --------------------------------------------------------------------------------

# Regenerates when the output is missing or older than the generator.
for n in "$LINES" "$CUT"; do
  if [ ! -f "$OUT/z80_$n.other.asm" ] || [ "$GEN" -nt "$OUT/z80_$n.other.asm" ]; then
    echo "generating $OUT/z80_$n.*.asm" >&2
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
# run NAME SIZE COMMAND...: measures and keeps a table row; {} in COMMAND is the source
run() {
  local name=$1 n=$2
  shift 2
  local src=$OUT/z80_$n.other.asm
  [ "$name" = orbil-asm ] && src=$OUT/z80_$n.orbil.asm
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

run orbil-asm "$LINES" "$ORBIL" --cpu z80 {}
[ -n "$PASMO" ] && run pasmo "$LINES" "$PASMO" --bin {} "$OUT/pasmo-$LINES.bin"
run orbil-asm "$CUT" "$ORBIL" --cpu z80 {}
[ -n "$PASMO" ] && run pasmo "$CUT" "$PASMO" --bin {} "$OUT/pasmo-$CUT.bin"
[ -n "$Z80ASM" ] && run z80asm "$CUT" "$Z80ASM" -i {} -o "$OUT/z80asm-$CUT.bin"

if grep -q '^0 errors' "$OUT/orbil-asm-$LINES.log" && grep -q '^0 errors' "$OUT/orbil-asm-$CUT.log"; then :; else
  echo "warning: orbil-asm reported errors:" >&2
  grep -h 'errors,' "$OUT"/orbil-asm-*.log >&2
fi

# ratio OTHER SIZE -> "time 0.29, memory 0.06, goal met"
ratio() {
  local k=$1/$2
  [ -n "${SECS[$k]:-}" ] || return 0
  awk -v os="${SECS[orbil-asm/$2]}" -v ts="${SECS[$k]}" -v om="${RSS[orbil-asm/$2]}" -v tm="${RSS[$k]}" \
    -v name="$1" -v n="$2" 'BEGIN {
      t = os / ts; m = om / tm
      printf "orbil-asm / %-7s %8d-line program: time %.2f, memory %.2f  (goal time <= 0.50, memory < 1: %s)\n",
        name, n, t, m, (t <= 0.5 && m < 1) ? "met" : "not met" }'
}

{
  echo
  printf "%-10s %10s %9s %12s %9s\n" assembler lines seconds "lines/s" "RSS MiB"
  printf '%s\n' "${ROWS[@]}"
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
