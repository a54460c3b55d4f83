#!/bin/bash
# What each deferred piece (background, contentItem, indicator, handle) costs of its control:
# the control's instructions per instance minus those of the same control given an empty
# `Item {}` in that slot. Types with a bench document of their own are measured as written
# there, the replacement added to the document's outermost object of that type.
#
#   bench/controls/pieces.sh [build-dir] [N]
#
# Environment: STYLE (org.quarn.solvane), TYPES (space-separated) narrow the run; JOBS sets
# parallel runs (4); MIN_SHARE (5) hides pieces below that percentage of their control.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
n=${2:-50}
jobs=${JOBS:-4}
bin=$build/bin/bench_controls
[ -x "$bin" ] || { echo "no $bin: build the target bench_controls first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 1; }

style=${STYLE:-org.quarn.solvane}
types=${TYPES:-$(cd "$here/../../style/qml" && ls *.qml | sed 's/\.qml$//' | tr '\n' ' ')}
slots="background contentItem indicator handle"

source "$here/../run-env.sh"
export BIN=$bin N=$n OUT=$out STYLE_NAME=$style DOCS=$here/documents

# The document of one run: the type's bench document (or the type with a short text), with
# the slot, unless "-", replaced by an empty item.
document() {
    local type=$1 slot=$2 doc
    if [ -f "$DOCS/$type.qml" ]; then
        doc=$(cat "$DOCS/$type.qml")
    else
        doc=$(printf 'import QtQuick\nimport QtQuick.Controls\n%s { text: "Text" }\n' "$type")
    fi
    if [ "$slot" = - ]; then
        printf '%s\n' "$doc"
    else
        # The first object of the measured type (at a line start or after a colon) gets the
        # replacement right after its opening brace.
        printf '%s\n' "$doc" | perl -0pe "s/((?:^|:)\\s*$type\\s*\\{)/\$1 $slot: Item {}\n/m"
    fi
}
export -f document

one() {
    local type=$1 slot=$2
    BENCH_DOC=$(document "$type" "$slot") valgrind --tool=callgrind --collect-atstart=no \
        --toggle-collect=benchCreateInstances --callgrind-out-file="$OUT/${type}__${slot}.cg" \
        "$BIN" "$STYLE_NAME" "$type" "$N" >/dev/null 2>"$OUT/${type}__${slot}.err" || true
}
export -f one

for t in $types; do for s in - $slots; do echo "$t $s"; done; done |
    xargs -P "$jobs" -n 2 bash -c 'one "$0" "$1"'

python3 - "$out" "$n" "$types" "$slots" "${MIN_SHARE:-5}" <<'EOF'
import sys
out, n, types, slots, min_share = sys.argv[1], int(sys.argv[2]), sys.argv[3].split(), sys.argv[4].split(), float(sys.argv[5])

def instr(t, s):
    try:
        for line in open(f'{out}/{t}__{s}.cg'):
            if line.startswith(('summary:', 'totals:')):
                return int(line.split()[1]) / n
    except (OSError, ValueError, IndexError):
        pass
    return None

print(f'Instructions per instance, and what each piece costs of it (pieces of {min_share:g} % and more)')
print('| type | total | ' + ' | '.join(slots) + ' |')
print('|---|---|' + '---|' * len(slots))
for t in types:
    total = instr(t, '-')
    if not total:
        print(f'| {t} | n/a |' + ' |' * len(slots))
        continue
    cells = []
    for s in slots:
        without = instr(t, s)
        share = (total - without) / total * 100 if without else None
        cells.append(f'{total - without:,.0f} ({share:.0f} %)' if share is not None and share >= min_share else '')
    print(f'| {t} | {total:,.0f} | ' + ' | '.join(cells) + ' |')
EOF
