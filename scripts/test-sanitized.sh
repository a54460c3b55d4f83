#!/usr/bin/env bash
# The whole test suite under AddressSanitizer (leak checks included) and
# UndefinedBehaviorSanitizer: everything of ours is built with -DSOLVANE_SANITIZE=ON into
# its own build directory, then ctest runs every test there. Any report fails its test.
#   scripts/test-sanitized.sh [ctest arguments...]
# Build directory: $SOLVANE_SANITIZE_BUILD (default <source>/build-sanitize).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
SOLVANE_BUILD=${SOLVANE_SANITIZE_BUILD:-$SOLVANE_ROOT/build-sanitize}
solvane_install_packages
solvane_build -DCMAKE_BUILD_TYPE=Debug -DSOLVANE_SANITIZE=ON \
    -DSOLVANE_BUILD_EXAMPLES=OFF -DSOLVANE_BUILD_BENCHMARKS=OFF

# Qt and the system libraries are not instrumented; the suppressions name only allocations
# that they keep until the process ends (see the file).
suppressions=$SOLVANE_ROOT/tests/sanitizers
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:fast_unwind_on_malloc=0:abort_on_error=1:detect_odr_violation=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$suppressions/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$SOLVANE_BUILD"
ctest --output-on-failure --parallel "$(nproc)" "$@"
