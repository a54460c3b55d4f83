#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests (offscreen).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
solvane_install_packages
solvane_build
cd "$SOLVANE_BUILD"
# A test that fails is run once more before it counts: the suite's animation and timing tests
# run many at once and can miss a frame on a loaded machine; a real fault fails both runs.
ctest --output-on-failure --parallel "$(nproc)" --repeat until-pass:2 "$@"
