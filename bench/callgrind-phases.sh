#!/bin/sh
# Instruction counts of a benchmark's phases under callgrind, for several object counts.
#   bench/callgrind-phases.sh <build dir> <benchmark target> <unit> "<phases>" [counts...]
# The benchmark takes "<count> <phase>" and prints one line about the run; it starts
# callgrind's instrumentation itself around the measured phase (--instr-atstart=no).
set -eu
build=${1:?usage: callgrind-phases.sh <build dir> <target> <unit> "<phases>" [counts...]}
target=$2
unit=$3
phases=$4
shift 4
[ $# -gt 0 ] || set -- 100 1000
bench="$build/bin/$target"
[ -x "$bench" ] || { echo "build $target first: cmake --build $build --target $target" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen

for n in "$@"; do
    for phase in $phases; do
        valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out/cg.out" "$bench" "$n" "$phase" \
            >"$out/stdout" 2>"$out/stderr"
        # "Collected : <n>" counts only the instrumented phase.
        ir=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$out/stderr")
        echo "$(cat "$out/stdout") | instructions=$ir per $unit=$((ir / n))"
    done
done
