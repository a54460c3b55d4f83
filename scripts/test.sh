#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests (offscreen).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
solvane_install_packages
solvane_build
cd "$SOLVANE_BUILD"
ctest --output-on-failure --parallel "$(nproc)" "$@"
