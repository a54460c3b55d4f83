#!/bin/sh
# Instruction counts of the icon-and-label layout under callgrind.
#   bench/iconlabellayout/run-callgrind.sh <build dir> [layout counts...]
# Prints, per count and phase: the instructions of the phase, per layout (for
# "create": per layout created with its two items; otherwise per relayout or
# per no-op write), and the heap bytes each layout holds after creation.
set -eu
build=${1:?usage: run-callgrind.sh <build dir> [counts...]}
shift
[ $# -gt 0 ] || set -- 100 1000
bench="$build/bin/bench_iconlabellayout"
[ -x "$bench" ] || { echo "build bench_iconlabellayout first: cmake --build $build --target bench_iconlabellayout" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen

instructions() {
    # "Collected : <n>" counts only the instrumented phase (--instr-atstart=no).
    valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out/cg.out" "$bench" "$@" \
        >"$out/stdout" 2>"$out/stderr"
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$out/stderr"
}

for n in "$@"; do
    for phase in create relayout align text same; do
        ir=$(instructions "$n" "$phase")
        info=$(cat "$out/stdout")
        echo "$info | instructions=$ir per layout=$((ir / n))"
    done
done
