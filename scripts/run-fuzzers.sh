#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzzing build (cmake -DORBIL_FUZZ=ON) one after the other, each
# for its share of the given time and from a scratch copy of its seed corpus, and prints one line
# per target.
#
#   scripts/run-fuzzers.sh BUILD_DIR TOTAL_SECONDS
#
# Exit status 0 when no target found anything; 1 when a target found a crash, leak, timeout,
# out-of-memory or sanitizer report; 2 for a usage error. The input that shows a finding is kept
# in BUILD_DIR/fuzz-findings/TARGET/, the target's log in BUILD_DIR/fuzz-findings/TARGET.log;
# rerun it with BUILD_DIR/fuzz/TARGET FILE. ASAN_OPTIONS and UBSAN_OPTIONS from the environment
# are passed on (defaults: leak detection on, stack traces for UB reports).
set -uo pipefail

usage() {
  echo "usage: $0 BUILD_DIR TOTAL_SECONDS" >&2
  exit 2
}
[ $# -eq 2 ] || usage
build=$1
total=$2
[[ $total =~ ^[0-9]+$ ]] && [ "$total" -gt 0 ] || usage
[ -d "$build" ] || { echo "$0: no build folder $build" >&2; exit 2; }

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$build" && pwd)
fuzzers=$build/fuzz
findings=$build/fuzz-findings
dict=$root/tests/fuzz/orbil.dict

# name:weight; the whole engine gets the largest shares.
targets=(fuzz_assembly:2 fuzz_backends:2 fuzz_line_splitter:1 fuzz_expression:1 fuzz_processor_file:1
         fuzz_settings_file:1 fuzz_project_file:1 fuzz_instance_message:1 fuzz_lsp_messages:1)
weights=0
for t in "${targets[@]}"; do weights=$((weights + ${t##*:})); done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/orbil-fuzz-run-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch # the fuzzers' own scratch folders go there too
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

passed=0
failed=0
mkdir -p "$findings"
for t in "${targets[@]}"; do
  name=${t%%:*}
  seconds=$((total * ${t##*:} / weights))
  [ "$seconds" -ge 1 ] || seconds=1
  bin=$fuzzers/$name
  artifacts=$findings/$name
  log=$findings/$name.log
  rm -rf "$artifacts" "$log"
  if [ ! -x "$bin" ]; then
    echo "$name: FAILED - no fuzzer at $bin (build with -DORBIL_FUZZ=ON)"
    failed=$((failed + 1))
    continue
  fi
  mkdir -p "$artifacts" "$scratch/corpus/$name"
  if [ -d "$root/tests/fuzz/corpus/$name" ]; then
    cp -R "$root/tests/fuzz/corpus/$name/." "$scratch/corpus/$name/"
  fi

  "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -dict="$dict" \
    -artifact_prefix="$artifacts/" -print_final_stats=1 "$scratch/corpus/$name" >"$log" 2>&1 </dev/null
  rc=$?

  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  cov=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -n 1 | sed -E 's/.*cov: ([0-9]+) ft: ([0-9]+) corp: ([0-9]+).*/cov \1, ft \2, corpus \3/')
  found=()
  for kind in crash leak timeout oom; do
    for f in "$artifacts/$kind"-*; do
      [ -e "$f" ] && found+=("$kind: $f")
    done
  done
  report=$(grep -m 1 -E '^==[0-9]+== ?ERROR: |runtime error: |^SUMMARY: ' "$log")
  if [ $rc -eq 0 ] && [ ${#found[@]} -eq 0 ] && [ -z "$report" ]; then
    echo "$name: ok - ${runs:-?} runs in ${seconds} s, ${cov:-no coverage line}"
    passed=$((passed + 1))
  else
    what=${found[*]:-exit status $rc}
    echo "$name: FAILED - ${what}; ${report:+$report; }log $log"
    failed=$((failed + 1))
  fi
done

echo "fuzzers: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
