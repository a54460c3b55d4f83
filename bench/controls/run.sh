#!/bin/bash
# Cost of one control instance under this style and Qt's own styles, as ratios to Basic.
#
#   bench/controls/run.sh [build-dir] [N]
#
# Instructions come from callgrind (counting only the creation and layout of N instances
# after a warm-up instance), heap bytes from a native run (allocator bytes in use).
# Environment: STYLES, TYPES (space-separated) narrow the run; JOBS sets parallel runs (4).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
n=${2:-100}
jobs=${JOBS:-4}
bin=$build/bin/bench_controls
if [ ! -x "$bin" ]; then
    echo "no $bin: build the target bench_controls first" >&2
    exit 1
fi
command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 1; }

styles=${STYLES:-"org.quarn.solvane Basic Fusion Material Universal"}
# Every type the style has a document for, unless narrowed.
types=${TYPES:-$(cd "$here/../../style/qml" && ls *.qml | sed 's/\.qml$//' | tr '\n' ' ')}

source "$here/../run-env.sh"
export BIN=$bin N=$n OUT=$out

one() {
    local style=$1 type=$2 key="$1__$2"
    "$BIN" "$style" "$type" "$N" >"$OUT/$key.heap" 2>"$OUT/$key.heaperr" || true
    valgrind --tool=callgrind --collect-atstart=no --toggle-collect=benchCreateInstances \
        --callgrind-out-file="$OUT/$key.cg" "$BIN" "$style" "$type" "$N" \
        >/dev/null 2>"$OUT/$key.cgerr" || true
}
export -f one

for s in $styles; do for t in $types; do echo "$s $t"; done; done |
    xargs -P "$jobs" -n 2 bash -c 'one "$0" "$1"'

python3 - "$out" "$n" "$styles" "$types" <<'EOF'
import math, os, re, sys
out, n, styles, types = sys.argv[1], int(sys.argv[2]), sys.argv[3].split(), sys.argv[4].split()

def heap(s, t):
    try:
        m = re.search(r'heap_per_instance=(-?[0-9.]+)', open(f'{out}/{s}__{t}.heap').read())
        return float(m.group(1)) if m else None
    except OSError:
        return None

def instr(s, t):
    try:
        for line in open(f'{out}/{s}__{t}.cg'):
            if line.startswith(('summary:', 'totals:')):
                return int(line.split()[1]) / n
    except (OSError, ValueError, IndexError):
        pass
    return None

short = {'org.quarn.solvane': 'Solvane'}
names = [short.get(s, s) for s in styles]
base = 'Basic' if 'Basic' in styles else styles[0]

def table(title, f, unit):
    print(f'\n{title} per instance ({unit}), and ratio to {short.get(base, base)}')
    print('| type | ' + ' | '.join(names) + ' |')
    print('|---|' + '---|' * len(names))
    logs = {s: [] for s in styles}
    for t in types:
        b = f(base, t)
        cells = []
        for s in styles:
            v = f(s, t)
            if v is None:
                cells.append('n/a')
            elif b and b > 0 and v > 0:
                cells.append(f'{v:,.0f} ({v / b:.2f}x)')
                logs[s].append(math.log(v / b))
            else:
                cells.append(f'{v:,.0f}')
        print(f'| {t} | ' + ' | '.join(cells) + ' |')
    means = []
    for s in styles:
        means.append(f'{math.exp(sum(logs[s]) / len(logs[s])):.2f}x' if logs[s] else 'n/a')
    print('| geometric mean | ' + ' | '.join(means) + ' |')
    # Types a style takes unchanged from the templates cost what they cost under the base
    # style; the mean over the others says what the style's own documents cost.
    own = {s: [] for s in styles}
    for t in types:
        b = f(base, t)
        v = {s: f(s, t) for s in styles}
        if not b or b <= 0 or any(x is None or x <= 0 for x in v.values()):
            continue
        if all(abs(x / b - 1) < 0.005 for x in v.values()):
            continue
        for s in styles:
            own[s].append(math.log(v[s] / b))
    means = [f'{math.exp(sum(own[s]) / len(own[s])):.2f}x' if own[s] else 'n/a' for s in styles]
    count = len(next(iter(own.values()))) if own else 0
    print(f'| geometric mean, the {count} types drawn differently | ' + ' | '.join(means) + ' |')

table('Instructions', instr, 'callgrind Ir')
table('Heap bytes', heap, 'bytes in use')

failed = [f'{s} {t}' for s in styles for t in types if instr(s, t) is None or heap(s, t) is None]
if failed:
    print('\nno figure for: ' + ', '.join(failed))
    for key in failed:
        s, t = key.split()
        for ext in ('heaperr', 'cgerr'):
            try:
                err = open(f'{out}/{s}__{t}.{ext}').read().strip().splitlines()[-3:]
                if err:
                    print(f'  {s} {t} ({ext}): ' + ' / '.join(err))
            except OSError:
                pass
EOF
