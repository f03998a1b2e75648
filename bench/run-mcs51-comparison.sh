#!/usr/bin/env bash
# MCS-51: wall time and peak memory of orbil-asm against as31 on the same banked program.
#
#   bench/run-mcs51-comparison.sh BUILD_DIR
#
# Environment: REPS (runs per measurement, best time kept; default 3), LINES (size of the big
# program; default 1000000), CUT (size of the smaller program; default 100000).
#
# gen_mcs51_source.py writes each program into bench/out/mcs51/ (ignored by git): one Orbil
# source whose 32 KB banks each start with SETBASE 8000H, and the same program split into one
# source per area (common area at 0000h, each bank at 8000h), once in Orbil's and once in as31's
# syntax. as31 cannot place banks over each other in one run (its .org refuses to go back over
# code: "Location counter overlaps"), so it assembles the split sources, one run per file, as a
# banked project would. Rows:
#   orbil-asm        the single source, one run
#   orbil-asm/split  the split Orbil sources, one run per file (the same work as as31's rows)
#   as31/split       the split as31 sources, one run per file
# The as31 binaries (Intel HEX), put one after the other, are compared with Orbil's binary.
#
# Seconds are the best wall time of REPS runs (for the split rows: of the whole sequence of
# runs), memory the largest peak RSS of one assembler process (/usr/bin/time, Debian package
# 'time'). Lines are the source lines given to the assembler; the split sources repeat the shared
# constants, flags and entry points in every file and so have a few more.
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=bench/lib.sh
. "$HERE/lib.sh"
bench_setup "$@"
OUT=$HERE/out/mcs51
GEN=$HERE/gen_mcs51_source.py
ORBIL_ARGS=(--cpu 8051 --asm-options "PROCTYPE=8052;")
NAME_WIDTH=16

require_time
AS31=$(command -v as31 || true)
[ -n "$AS31" ] || echo "note: as31 not installed (Debian package as31), its rows are left out" >&2

mkdir -p "$OUT"
make_sources 'mcs51_%N.*' 'mcs51_%N.orbil.asm' 'mcs51_%N.as31'

# split sources in assembly order: the common area, then the banks
split_files() {
  echo "$1/common.asm"
  ls "$1"/bank_*.asm
}

# ---- measuring ------------------------------------------------------------------------------

# measure_split LOG DIR COMMAND...: one run of COMMAND FILE per split source. The time is taken
# over the plain sequence; the memory in one more pass with /usr/bin/time around each run.
measure_split() {
  local log=$1 dir=$2
  shift 2
  local files best="" rss=0 t0 t1 secs f kb
  mapfile -t files < <(split_files "$dir")
  for ((r = 0; r < REPS; r++)); do
    : >"$log"
    t0=$(date +%s%N)
    for f in "${files[@]}"; do
      if ! "$@" "$f" >>"$log" 2>&1; then
        echo "failed: $* $f" >&2
        tail -5 "$log" >&2
        exit 1
      fi
    done
    t1=$(date +%s%N)
    secs=$(elapsed "$t0" "$t1")
    if faster "$secs" "$best"; then best=$secs; fi
  done
  for f in "${files[@]}"; do
    /usr/bin/time -f %M -o "$OUT/last-time.txt" "$@" "$f" >/dev/null 2>&1
    kb=$(tail -1 "$OUT/last-time.txt")
    [ "$kb" -gt "$rss" ] && rss=$kb
  done
  M_SECS=$best
  M_RSS_KB=$rss
  M_FILES=${#files[@]}
}

echo "orbil-asm: $ORBIL" >&2
echo "best of $REPS runs each" >&2

for n in "$LINES" "$CUT"; do
  run orbil-asm "$n" "$OUT/mcs51_$n.orbil.asm" "$ORBIL" "${ORBIL_ARGS[@]}" {}

  dir=$OUT/mcs51_$n.orbil
  echo "running orbil-asm on $(basename "$dir")/*.asm" >&2
  measure_split "$OUT/orbil-split-$n.log" "$dir" "$ORBIL" "${ORBIL_ARGS[@]}"
  keep "orbil-split/$n"
  add_row "orbil-asm/split" "$(cat "$dir"/*.asm | wc -l)"
  if grep 'errors,' "$OUT/orbil-split-$n.log" | grep -qv '^0 errors'; then
    echo "warning: orbil-asm reported errors on the split sources" >&2
  fi

  if [ -n "$AS31" ]; then
    dir=$OUT/mcs51_$n.as31
    echo "running as31 on $(basename "$dir")/*.asm ($(ls "$dir"/*.asm | wc -l) files)" >&2
    measure_split "$OUT/as31-$n.log" "$dir" "$AS31" -Fhex
    keep "as31/$n"
    add_row "as31/split" "$(cat "$dir"/*.asm | wc -l)"
  fi
done

warn_orbil_errors

# ratio ORBIL-ROW SIZE -> "time 0.29, memory 0.06"
ratio() {
  ratio_line "$1/$2" "as31/$2" "$(printf '%-11s / as31 %8d-line' "$1" "$2")" goal
}

# the as31 HEX files, one after the other, against Orbil's binary of the single source
compare_binaries() {
  python3 - "$OUT/mcs51_$1.orbil.BIN" "$OUT/mcs51_$1.as31" <<'EOF'
import glob, os, sys
def image(path):
    memory = {}
    for line in open(path):
        raw = bytes.fromhex(line.strip()[1:]) if line.strip() else b""
        if raw and raw[3] == 0:
            address = (raw[1] << 8) | raw[2]
            for i, b in enumerate(raw[4:4 + raw[0]]):
                memory[address + i] = b
    lo, hi = min(memory), max(memory)
    return bytes(memory.get(a, 0) for a in range(lo, hi + 1)), len(memory) == hi - lo + 1
folder = sys.argv[2]
files = [os.path.join(folder, "common.hex")] + sorted(glob.glob(os.path.join(folder, "bank_*.hex")))
parts = [image(f) for f in files]
theirs = b"".join(p[0] for p in parts)
mine = open(sys.argv[1], "rb").read()
same = mine == theirs and all(p[1] for p in parts)
print(f"binary of the {os.path.basename(sys.argv[1]).split('.')[0]} program: orbil-asm and as31 "
      f"{'identical' if same else 'DIFFER'} ({len(mine)} bytes, as31 {len(theirs)} bytes in {len(files)} files)")
EOF
}

{
  echo
  print_table
  echo
  ratio orbil-asm "$LINES"
  ratio orbil-split "$LINES"
  ratio orbil-asm "$CUT"
  ratio orbil-split "$CUT"
  if [ -n "$AS31" ]; then
    compare_binaries "$LINES"
    compare_binaries "$CUT"
  fi
} | tee "$OUT/results.txt"
