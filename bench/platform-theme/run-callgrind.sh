#!/bin/sh
# Instruction counts of the platform theme under callgrind.
#   bench/platform-theme/run-callgrind.sh <build dir> [theme counts...]
# Prints, per count: instructions per theme created (plain objects and items, for a cached
# colour set and group), heap bytes per theme, and the cost of one application palette
# change with that many themes alive.
set -eu
build=${1:?usage: run-callgrind.sh <build dir> [counts...]}
shift
[ $# -gt 0 ] || set -- 100 1000
bench="$build/bin/bench_platformtheme"
[ -x "$bench" ] || { echo "build bench_platformtheme first: cmake --build $build --target bench_platformtheme" >&2; exit 1; }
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
    for phase in create items palette destroy; do
        ir=$(instructions "$n" "$phase")
        info=$(cat "$out/stdout")
        echo "$info | instructions=$ir per theme=$((ir / n))"
    done
done
