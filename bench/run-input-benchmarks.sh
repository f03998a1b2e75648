#!/usr/bin/env bash
# Input benchmarks: wall time and peak memory of orbil-asm where it reads much besides source lines.
#
#   bench/run-input-benchmarks.sh BUILD_DIR
#
#   - 2000 include files from one folder, named in the source without quotes (the splitter upper-
#     cases them, so every name is found without regard to letter case) and with quotes;
#   - a processor file of 50,000 device sections (read once, linear in its size);
#   - INCLUDEBINARY of a large file (BINARY_MB, default 256), copied in blocks.
#
# Environment: REPS (runs per case, best time kept; default 3), INCLUDES (default 2000),
# SECTIONS (default 50000), BINARY_MB. Files go to bench/out/input/ (ignored by git).
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=bench/lib.sh
. "$HERE/lib.sh"
bench_setup "$@"
OUT=$HERE/out/input
INCLUDES=${INCLUDES:-2000}
SECTIONS=${SECTIONS:-50000}
BINARY_MB=${BINARY_MB:-256}
BACKEND=$BUILD/testbackends/TGT_TEST.so
[ -x /usr/bin/time ] || apt_install time /usr/bin/time
rm -rf "$OUT"
mkdir -p "$OUT/inc" "$OUT/program"

# ---- sources --------------------------------------------------------------------------------

for ((i = 0; i < INCLUDES; i++)); do printf ' TBYTE %d\n' $((i % 256)) >"$OUT/inc/part$i.asm"; done
for ((i = 0; i < INCLUDES; i++)); do printf ' INCLUDE inc/part%d.asm\n' "$i"; done >"$OUT/unquoted.asm"
for ((i = 0; i < INCLUDES; i++)); do printf ' INCLUDE "inc/part%d.asm"\n' "$i"; done >"$OUT/quoted.asm"

# A program directory whose TGT_AVR.PRC lists SECTIONS devices, each with a section of its own and
# a label section; the device asked for is the last one.
cp "$BUILD/bin/orbil-asm" "$BUILD/bin/libParser.so" "$BUILD/bin/TGT_AVR.so" "$OUT/program/"
python3 - "$OUT/program/TGT_AVR.PRC" "$SECTIONS" <<'EOF'
import sys
path, n = sys.argv[1], int(sys.argv[2])
with open(path, "w", newline="\r\n") as f:
    f.write("[DEVICES]\n")
    for i in range(n):
        f.write(f"DEV{i}=Device {i}\n")
    for i in range(n):
        f.write(f"\n[DEV{i}]\nROMWordSize=4096\nUndefinedCmds=31,49\n\n[DEV{i}_IOLabels]\nPORTB=24\nDDRB=23\n")
EOF
printf ' NOP\n OUT PORTB,R16\n' >"$OUT/avr.asm"

head -c $((BINARY_MB * 1048576)) /dev/urandom >"$OUT/blob.bin"
printf ' INCLUDEBINARY "blob.bin"\n' >"$OUT/binary.asm"

# ---- measuring ------------------------------------------------------------------------------

ROWS=()
case_row() { # name
  ROWS+=("$(awk -v n="$1" -v s="$M_SECS" -v k="$M_RSS_KB" 'BEGIN { printf "%-40s %9.3f %9.1f", n, s, k / 1024 }')")
}
measure_case() { # name command...
  local name=$1
  shift
  echo "running: $name" >&2
  measure "$OUT/last.log" "$@"
  grep -q '^0 errors' "$OUT/last.log" || { echo "errors in $name:" >&2; tail -3 "$OUT/last.log" >&2; exit 1; }
  case_row "$name"
}

measure_case "$INCLUDES includes, unquoted names" "$ORBIL" --backend "$BACKEND" "$OUT/unquoted.asm"
measure_case "$INCLUDES includes, quoted names" "$ORBIL" --backend "$BACKEND" "$OUT/quoted.asm"
measure_case "processor file, $SECTIONS devices" "$OUT/program/orbil-asm" --cpu avr \
  --asm-options "PROCTYPE=DEV$((SECTIONS - 1));" "$OUT/avr.asm"
measure_case "INCLUDEBINARY of $BINARY_MB MiB" "$ORBIL" --backend "$BACKEND" "$OUT/binary.asm"
cmp -s "$OUT/blob.bin" "$OUT/binary.BIN" || { echo "binary.BIN differs from blob.bin" >&2; exit 1; }

{
  echo
  printf "%-40s %9s %9s\n" case seconds "RSS MiB"
  printf '%s\n' "${ROWS[@]}"
} | tee "$OUT/results.txt"
rm -f "$OUT/blob.bin" "$OUT/binary.BIN"
