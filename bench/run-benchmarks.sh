#!/usr/bin/env bash
# Engine benchmarks: wall time and peak memory of orbil-asm on generated sources.
#
#   bench/run-benchmarks.sh BUILD_DIR
#
# Environment: REPS (runs per source, best time kept; default 3), LINES (size of the big source;
# default 1000000), BACKEND (back-end library; default BUILD_DIR/testbackends/TGT_TEST.so).
#
# The sources are written to bench/out/ (ignored by git) by gen_engine_source.py and reused while
# the generator is unchanged. Lines per second counts the source lines once (the lines the summary
# reports, i.e. what pass 0 read) although the engine reads them in all three passes.
#
# Peak memory comes from /usr/bin/time -v, which is the Debian package 'time'; it is installed here
# with apt-get when missing (needs root or sudo).
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=bench/lib.sh
. "$HERE/lib.sh"
bench_setup "$@"
OUT=$HERE/out
GEN=$HERE/gen_engine_source.py
BACKEND=${BACKEND:-$BUILD/testbackends/TGT_TEST.so}

[ -f "$BACKEND" ] || { echo "no back-end $BACKEND" >&2; exit 2; }
[ -x /usr/bin/time ] || apt_install time /usr/bin/time

mkdir -p "$OUT"

# ---- sources --------------------------------------------------------------------------------

BIG=$OUT/big_${LINES}
if stale "$BIG/main.asm"; then
  echo "generating $BIG ($LINES lines)" >&2
  rm -rf "$BIG"
  python3 "$GEN" big "$BIG" --lines "$LINES" >/dev/null
fi
CHAIN_SIZES=(10000 50000 100000)
for n in "${CHAIN_SIZES[@]}"; do
  f=$OUT/chain_$n.asm
  if stale "$f"; then
    echo "generating $f" >&2
    python3 "$GEN" chain "$f" --symbols "$n" >/dev/null
  fi
done
EMPTY=$OUT/empty.asm
[ -f "$EMPTY" ] || printf '; nothing\n' >"$EMPTY"

# ---- measuring ------------------------------------------------------------------------------

# assemble FILE OPTIONS... -> M_SECS, M_RSS_KB (see measure) and M_LINES (from the summary line)
assemble() {
  local file=$1
  shift
  local log=$OUT/last-run.log
  MEASURE_FAILED="orbil-asm failed on $file:" measure "$log" "$ORBIL" --backend "$BACKEND" "$@" "$file"
  if ! grep -q '^0 errors' "$log"; then
    echo "warning: $file assembled with errors:" >&2
    grep 'errors,' "$log" >&2
  fi
  M_LINES=$(sed -n 's/.*errors*, [0-9]* warnings*; \([0-9]*\) lines.*/\1/p' "$log" | tail -1)
}

# Total size in bytes of the given source files.
bytes_of() { cat "$@" | wc -c; }

ROWS=()
row() { # name lines bytes secs rss_kb
  ROWS+=("$(awk -v n="$1" -v l="$2" -v b="$3" -v s="$4" -v k="$5" 'BEGIN {
    mb = b / 1048576; rss = k / 1024
    printf "%-22s %10d %9.1f %8.3f %12.0f %9.1f %8.2f", n, l, mb, s, l / s, rss, rss / mb }')")
}

echo "orbil-asm: $ORBIL" >&2
echo "back-end:  $BACKEND" >&2
echo "best of $REPS runs each" >&2

assemble "$EMPTY"
BASE_SECS=$M_SECS
BASE_RSS=$M_RSS_KB

big_bytes=$(bytes_of "$BIG"/*.asm)
assemble "$BIG/main.asm"
row "big (${LINES} lines)" "$M_LINES" "$big_bytes" "$M_SECS" "$M_RSS_KB"
big_secs=$M_SECS
big_lines=$M_LINES
assemble "$BIG/main.asm" --listing --labels
row "big + listing, labels" "$M_LINES" "$big_bytes" "$M_SECS" "$M_RSS_KB"
assemble "$OUT/chain_100000.asm"
row "EQU chain 100k" "$M_LINES" "$(bytes_of "$OUT/chain_100000.asm")" "$M_SECS" "$M_RSS_KB"

{
  echo
  printf "%-22s %10s %9s %8s %12s %9s %8s\n" source lines "size MiB" seconds "lines/s" "RSS MiB" "RSS/size"
  printf '%s\n' "${ROWS[@]}"
  echo
  printf "start-up (empty source): %.3f s, %.1f MiB\n" "$BASE_SECS" "$(awk -v k="$BASE_RSS" 'BEGIN { print k / 1024 }')"
  echo
  echo "EQU chain scaling (net = seconds minus start-up):"
  printf "%10s %9s %9s %12s %10s\n" symbols seconds net "us/symbol" "RSS MiB"
  for n in "${CHAIN_SIZES[@]}"; do
    assemble "$OUT/chain_$n.asm"
    awk -v n="$n" -v s="$M_SECS" -v b="$BASE_SECS" -v k="$M_RSS_KB" 'BEGIN {
      net = s - b; if (net < 0) net = 0
      printf "%10d %9.3f %9.3f %12.2f %10.1f\n", n, s, net, net / n * 1e6, k / 1024 }'
  done
  echo
  awk -v s="$big_secs" -v l="$big_lines" 'BEGIN {
    r = l / s
    printf "goal 1,000,000 lines/s: %s (%.0f lines/s)\n", (r >= 1000000 ? "met" : "not met"), r }'
} | tee "$OUT/results.txt"
