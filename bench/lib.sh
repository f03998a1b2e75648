# shellcheck shell=bash
# Helpers of the bench/run-*.sh scripts, which source this file once they have set HERE (bench/).
# bench_setup reads the command line and the environment; the script then sets OUT (its output
# folder) and GEN (its source generator), which the helpers below use.

# bench_setup ARGS...: the build folder from the first argument (usage and exit 2 without one),
# orbil-asm in it (exit 2 when missing) and the sizes from the environment
bench_setup() {
  if [ $# -lt 1 ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
  fi
  BUILD=$(cd "$1" && pwd)
  REPS=${REPS:-3}
  LINES=${LINES:-1000000}
  CUT=${CUT:-100000}
  ORBIL=$BUILD/bin/orbil-asm
  [ -x "$ORBIL" ] || { echo "no $ORBIL: build first" >&2; exit 2; }
}

# require_time: exit 2 when /usr/bin/time is missing
require_time() {
  [ -x /usr/bin/time ] || { echo "no /usr/bin/time: install the Debian package 'time'" >&2; exit 2; }
}

# apt_install PACKAGE [WHAT]: installs a Debian package (with sudo when not root)
apt_install() {
  echo "Installing the Debian package '$1'${2:+ for $2}" >&2
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "$1"
}

# ---- sources --------------------------------------------------------------------------------

# stale FILE [MORE...]: true when one of them is missing or the generator is newer than FILE
stale() {
  local p
  for p in "$@"; do [ -e "$p" ] || return 0; done
  [ "$GEN" -nt "$1" ]
}

# make_sources SHOWN PROBE...: runs the generator for LINES and CUT where a probe is stale; the
# names are in OUT, %N in them stands for the size
make_sources() {
  local shown=$1 n p probes
  shift
  for n in "$LINES" "$CUT"; do
    probes=()
    for p in "$@"; do probes+=("$OUT/${p//%N/$n}"); done
    if stale "${probes[@]}"; then
      echo "generating $OUT/${shown//%N/$n}" >&2
      python3 "$GEN" "$OUT" --lines "$n" >/dev/null
    fi
  done
}

# ---- measuring ------------------------------------------------------------------------------

# elapsed T0 T1: seconds between two `date +%s%N` stamps
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4f", (b - a) / 1e9 }'; }
# faster SECS BEST: true when SECS beats BEST (or there is no BEST yet)
faster() { awk -v s="$1" -v b="$2" 'BEGIN { exit !(b == "" || s < b) }'; }

# measure LOG COMMAND... -> M_SECS (best wall time), M_RSS_KB (largest peak RSS); output to LOG.
# A failed run ends the script with "failed: COMMAND" (or $MEASURE_FAILED) and the log's tail.
measure() {
  local log=$1
  shift
  local tv=$OUT/last-time.txt best="" rss=0 t0 t1 secs kb
  for ((r = 0; r < REPS; r++)); do
    t0=$(date +%s%N)
    if ! /usr/bin/time -v -o "$tv" "$@" >"$log" 2>&1; then
      echo "${MEASURE_FAILED:-failed: $*}" >&2
      tail -5 "$log" >&2
      exit 1
    fi
    t1=$(date +%s%N)
    secs=$(elapsed "$t0" "$t1")
    kb=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$tv")
    if faster "$secs" "$best"; then best=$secs; fi
    [ "$kb" -gt "$rss" ] && rss=$kb
  done
  M_SECS=$best
  M_RSS_KB=$rss
}

# ---- the table ------------------------------------------------------------------------------

declare -gA SECS RSS
ROWS=()
NAME_WIDTH=10   # width of the first column

# keep KEY: remembers M_SECS and M_RSS_KB as KEY (NAME/SIZE) for ratio_line
keep() {
  SECS[$1]=$M_SECS
  RSS[$1]=$M_RSS_KB
}

# add_row NAME LINES: a table row from M_SECS and M_RSS_KB
add_row() {
  ROWS+=("$(awk -v a="$1" -v l="$2" -v s="$M_SECS" -v k="$M_RSS_KB" -v w="$NAME_WIDTH" 'BEGIN {
    printf "%-" w "s %10d %9.3f %12.0f %9.1f", a, l, s, l / s, k / 1024 }')")
}

# run NAME SIZE SOURCE COMMAND...: measures COMMAND ({} stands for SOURCE, log OUT/NAME-SIZE.log),
# keeps it as NAME/SIZE and adds a row
run() {
  local name=$1 n=$2 src=$3
  shift 3
  local lines
  lines=$(wc -l <"$src")
  echo "running $name on $(basename "$src")" >&2
  local cmd=() a
  for a in "$@"; do [ "$a" = "{}" ] && cmd+=("$src") || cmd+=("$a"); done
  measure "$OUT/$name-$n.log" "${cmd[@]}"
  keep "$name/$n"
  add_row "$name" "$lines"
}

# print_table: the column heads and the rows
print_table() {
  printf "%-*s %10s %9s %12s %9s\n" "$NAME_WIDTH" assembler lines seconds "lines/s" "RSS MiB"
  printf '%s\n' "${ROWS[@]}"
}

# warn_orbil_errors: a warning on stderr unless both orbil-asm logs (LINES, CUT) say 0 errors
warn_orbil_errors() {
  if grep -q '^0 errors' "$OUT/orbil-asm-$LINES.log" && grep -q '^0 errors' "$OUT/orbil-asm-$CUT.log"; then :; else
    echo "warning: orbil-asm reported errors:" >&2
    grep -h 'errors,' "$OUT"/orbil-asm-*.log >&2
  fi
}

# ratio_line MINE THEIRS TEXT [goal]: "TEXT program: time T, memory M" for two kept keys, with the
# goal (time <= 0.50, memory < 1) when asked; nothing when THEIRS was not measured
ratio_line() {
  [ -n "${SECS[$2]:-}" ] || return 0
  awk -v os="${SECS[$1]}" -v ts="${SECS[$2]}" -v om="${RSS[$1]}" -v tm="${RSS[$2]}" \
    -v text="$3" -v goal="${4:-}" 'BEGIN {
      t = os / ts; m = om / tm
      printf "%s program: time %.2f, memory %.2f", text, t, m
      if (goal != "") printf "  (goal time <= 0.50, memory < 1: %s)", (t <= 0.5 && m < 1) ? "met" : "not met"
      printf "\n" }'
}
