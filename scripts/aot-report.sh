#!/usr/bin/env bash
# Share of bindings and functions that qmlcachegen compiled to C++, per QML document of
# the two style modules. Usage: scripts/aot-report.sh [build dir] [document name pattern]
# Prints one line per document (compiled / total) and the reasons for what fell back
# with -v as third argument.
set -euo pipefail
build=${1:-build}
pattern=${2:-.}
verbose=${3:-}
qmlcachegen=/usr/lib/qt6/libexec/qmlcachegen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

grep -o "$qmlcachegen --bare --resource-path /qt/qml/org/quarn/solvane/[^&]*\.qml" "$build/build.ninja" \
    | sort -u | while read -r cmd; do
    doc=${cmd##* }
    name=$(basename "$doc" .qml)
    [[ "$doc" =~ $pattern ]] || continue
    # Rerun into a scratch file with the compiler's log switched on.
    log=$(QT_LOGGING_RULES="qt.qml.compiler.aot=true" \
          $(echo "$cmd" | sed "s| -o [^ ]*| -o $out/x.cpp|") 2>&1 || true)
    total=$(grep -c "Compiling" <<<"$log" || true)
    failed=$(grep -c "Compilation failed" <<<"$log" || true)
    printf '%-60s %3d / %3d\n' "${doc#$PWD/}" $((total - failed)) "$total"
    [ -n "$verbose" ] && grep "Compilation failed" <<<"$log" | sed 's/^/    /' || true
done | awk '{ print } NF == 4 && $3 == "/" { done += $2; all += $4 }
            END { if (all) printf "%-60s %3d / %3d (%.1f%%)\n", "all", done, all, 100 * done / all }'
