#!/bin/bash
# What users do with many controls at once, Solvane against Qt's styles: instructions of each
# scenario's counted phase (after creation, frames included), as ratios to Basic.
#
#   bench/scenarios/run.sh [build-dir]
#
# Environment: STYLES and SCENARIOS (space-separated; a scenario is named as in the first column
# of the list below) narrow the run; JOBS sets parallel runs (4).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
jobs=${JOBS:-4}
bin=$build/bin/bench_scenarios
[ -x "$bin" ] || { echo "no $bin: build the target bench_scenarios first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 1; }

# name | document | phase | count | unit the count is of
list='list-itemdelegate   list-itemdelegate  scroll    2000 row
list-checkdelegate        list-checkdelegate scroll    2000 row
form-build                form               build     1    page
form-font                 form               font      1    page
menu                      menu               openclose 50   open+close
menu-nofade               menu               nofade    50   open+close
menu-500                  menu-long          open      500  item
menu-1500                 menu-long          open      1500 item
menu-font-500             menu-long          font      500  item
menu-font-1500            menu-long          font      1500 item
dialog                    dialog             openclose 50   open+close
dialog-nofade             dialog             nofade    50   open+close
combobox-50               combobox           open      50   open
combobox-200              combobox           open      200  open
combobox-1000             combobox           open      1000 open
table                     table              scroll    100  step
tabbar-500                tabbar             build     500  tab
tabbar-2000               tabbar             build     2000 tab
pageindicator-5000        pageindicator      destroy   5000 dot
pageindicator-20000       pageindicator      destroy   20000 dot'

styles=${STYLES:-"org.quarn.solvane Basic Fusion Material Universal"}
scenarios=${SCENARIOS:-$(echo "$list" | awk '{print $1}' | tr '\n' ' ')}

source "$here/../run-env.sh"
export BIN=$bin OUT=$out

one() {
    local style=$1 name=$2 doc=$3 phase=$4 count=$5 key="$1__$2"
    valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$OUT/$key.cg" \
        "$BIN" "$style" "$doc" "$phase" "$count" >"$OUT/$key.out" 2>"$OUT/$key.err" || true
}
export -f one

for s in $styles; do
    for sc in $scenarios; do
        row=$(echo "$list" | awk -v n="$sc" '$1 == n')
        [ -n "$row" ] || { echo "unknown scenario $sc" >&2; exit 1; }
        echo "$s $(echo "$row" | awk '{print $1, $2, $3, $4}')"
    done
done | xargs -P "$jobs" -n 5 bash -c 'one "$0" "$1" "$2" "$3" "$4"'

python3 - "$out" "$styles" "$scenarios" "$list" <<'PY'
import math, re, sys
out, styles, scenarios, listing = sys.argv[1], sys.argv[2].split(), sys.argv[3].split(), sys.argv[4]
rows = {f[0]: f for f in (line.split() for line in listing.splitlines())}

def collected(s, sc):
    try:
        m = re.search(r'Collected : (\d+)', open(f'{out}/{s}__{sc}.err').read())
        return int(m.group(1)) if m else None
    except OSError:
        return None

def frames(s, sc):
    try:
        m = re.search(r'frames=(\d+)', open(f'{out}/{s}__{sc}.out').read())
        return m.group(1) if m else '?'
    except OSError:
        return '?'

short = {'org.quarn.solvane': 'Solvane'}
base = 'Basic' if 'Basic' in styles else styles[0]
print('Instructions of the counted phase per unit (frames drawn), and ratio to ' + short.get(base, base))
print('| scenario | unit | ' + ' | '.join(short.get(s, s) for s in styles) + ' |')
print('|---|---|' + '---|' * len(styles))
failed = []
for sc in scenarios:
    _, doc, phase, count, unit = rows[sc]
    n = int(count) if unit != 'page' and unit != 'open' else 1
    b = collected(base, sc)
    cells = []
    for s in styles:
        v = collected(s, sc)
        if v is None:
            cells.append('n/a')
            failed.append((s, sc))
        elif b:
            cells.append(f'{v / n:,.0f} ({frames(s, sc)}f) {v / b:.2f}x')
        else:
            cells.append(f'{v / n:,.0f} ({frames(s, sc)}f)')
    print(f'| {sc} | {unit} | ' + ' | '.join(cells) + ' |')
for s, sc in failed:
    try:
        err = open(f'{out}/{s}__{sc}.err').read().strip().splitlines()
        err = [l for l in err if not l.startswith('==')][-3:]
        print(f'no figure for {s} {sc}: ' + ' / '.join(err))
    except OSError:
        pass
PY
