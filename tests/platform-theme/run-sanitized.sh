#!/bin/sh
# Builds the platform plug-in, the framework libraries it uses and its tests with
# AddressSanitizer and UndefinedBehaviorSanitizer (-DSOLVANE_SANITIZE=ON), then runs the
# tests labelled "sanitize".
#   tests/platform-theme/run-sanitized.sh [build dir]   (default: <source>/build-sanitize)
set -eu
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$source_dir/build-sanitize}
jobs=${SOLVANE_JOBS:-4}

cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSOLVANE_SANITIZE=ON \
    -DSOLVANE_BUILD_EXAMPLES=OFF -DSOLVANE_BUILD_BENCHMARKS=OFF
cmake --build "$build" -j "$jobs" --target SolvanePlatformTheme \
    platform_theme_units_cpp platform_theme_desktoptheme_cpp platform_theme_plugin_cpp
# The end-to-end scene also needs the framework's QML module and the QML test runner.
tests='platform_theme_(units|desktoptheme|plugin)_cpp$'
if cmake --build "$build" -j "$jobs" --target TessaroQml solvane_qmltestrunner; then
    tests='platform_theme_'
else
    echo "run-sanitized.sh: the QML module or runner does not build; skipping the QML scene" >&2
fi

# Leaks inside fontconfig and the platform plug-ins are not ours; any error of ours aborts.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1:detect_odr_violation=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$build"
ctest -L sanitize -R "$tests" --output-on-failure
