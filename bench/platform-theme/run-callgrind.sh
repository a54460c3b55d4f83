#!/bin/sh
# Instruction counts of the platform theme under callgrind.
#   bench/platform-theme/run-callgrind.sh <build dir> [theme counts...]
# Per count: instructions per theme created (plain objects and items, for a cached colour
# set and group), heap bytes per theme, one application palette change with that many
# themes alive, and destruction.
build=${1:?usage: run-callgrind.sh <build dir> [counts...]}; shift
exec "$(dirname "$0")/../callgrind-phases.sh" "$build" \
    bench_platformtheme theme "create items palette destroy" "$@"
