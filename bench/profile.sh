#!/usr/bin/env bash
# Where the engine spends its time: top functions by self cost.
#
#   bench/profile.sh BUILD_DIR [perf|callgrind]
#
# perf (default): samples the cpu-clock event over the whole big source (hardware counters are
#   often missing in virtual machines; cpu-clock always works). Needs the Debian package
#   linux-perf.
# callgrind: counts instructions exactly on a 100,000-line cut of the same source (callgrind runs
#   about 50 times slower). Needs the Debian package valgrind.
#
# Build with RelWithDebInfo so that the functions have names. Reports land in bench/out/.
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [perf|callgrind]" >&2
  exit 2
fi
BUILD=$(cd "$1" && pwd)
TOOL=${2:-perf}
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=bench/lib.sh
. "$HERE/lib.sh"
OUT=$HERE/out
GEN=$HERE/gen_engine_source.py
ASM=$BUILD/bin/orbil-asm
BACKEND=${BACKEND:-$BUILD/testbackends/TGT_TEST.so}
TOP=${TOP:-25}
mkdir -p "$OUT"

need() { # command package
  command -v "$1" >/dev/null || apt_install "$2"
}

source_of() { # lines -> directory with main.asm
  local dir=$OUT/big_$1
  if stale "$dir/main.asm"; then
    rm -rf "$dir"
    python3 "$GEN" big "$dir" --lines "$1" >/dev/null 2>&1
  fi
  echo "$dir"
}

case $TOOL in
perf)
  need perf linux-perf
  dir=$(source_of "${LINES:-1000000}")
  data=$OUT/perf.data
  perf record -q -e cpu-clock -F 4000 -o "$data" "$ASM" --backend "$BACKEND" "$dir/main.asm" 2>/dev/null
  perf report -i "$data" --no-children --sort symbol --stdio 2>/dev/null |
    grep -v '^#' | grep -v '^$' | head -n "$TOP" | sed 's/ \{2,\}- *- *$//' | tee "$OUT/profile-perf.txt"
  ;;
callgrind)
  need valgrind valgrind
  dir=$(source_of "${LINES:-100000}")
  cg=$OUT/callgrind.out
  valgrind --tool=callgrind --callgrind-out-file="$cg" "$ASM" --backend "$BACKEND" "$dir/main.asm" 2>/dev/null
  # Self cost per function: callgrind_annotate splits a function by the file its inlined code
  # came from; the costs are added up again here, without file names and argument lists.
  callgrind_annotate --threshold=100 --auto=no "$cg" 2>/dev/null | TOP=$TOP python3 -c '
import os, re, sys
total, costs = 0, {}
for line in sys.stdin:
    m = re.match(r"\s*([\d,]+) \(\s*[\d.]+%\)\s+(\S.*)$", line)
    if not m:
        continue
    n = int(m.group(1).replace(",", ""))
    if "PROGRAM TOTALS" in line:
        total = n
        continue
    where = re.sub(r"^(?:[^ ]*?\.(?:cpp|cc|h|S|c|tcc)|\?\?\?|[^ (]*/[^ (:]*):(?!:)", "", m.group(2))
    where = re.sub(r" \[[^]]*\]$", "", where)
    name = where
    for i, ch in enumerate(where):  # cut the argument list
        if ch == "(" and i > 0 and not where[:i].endswith("operator") and not where[:i].endswith("anonymous namespace"):
            name = where[:i]
            break
    costs[name] = costs.get(name, 0) + n
print("%15s  instructions (Ir), all" % format(total, ","))
for name, n in sorted(costs.items(), key=lambda kv: -kv[1])[: int(os.environ["TOP"])]:
    print("%15s %6.2f%%  %s" % (format(n, ","), 100.0 * n / total, name))
' | tee "$OUT/profile-callgrind.txt"
  ;;
*)
  echo "unknown tool $TOOL (perf or callgrind)" >&2
  exit 2
  ;;
esac
