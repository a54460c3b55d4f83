#!/usr/bin/env bash
# Installs what is missing, builds and runs the gallery. Without a display it renders
# offscreen and writes a screenshot. Extra arguments go to the gallery (--dark, --screenshot FILE).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
solvane_install_packages
solvane_build
exec "$SOLVANE_BUILD/bin/solvane-gallery" "$@"
