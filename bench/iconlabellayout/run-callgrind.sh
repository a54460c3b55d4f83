#!/bin/sh
# Instruction counts of the icon-and-label layout under callgrind.
#   bench/iconlabellayout/run-callgrind.sh <build dir> [layout counts...]
# Per count and phase: instructions per layout created with its two items ("create"), per
# relayout, alignment or text change, or per three writes of the current values ("same"),
# and the heap bytes each layout holds after creation.
build=${1:?usage: run-callgrind.sh <build dir> [counts...]}; shift
exec "$(dirname "$0")/../callgrind-phases.sh" "$build" \
    bench_iconlabellayout layout "create relayout align text same" "$@"
