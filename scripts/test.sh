#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests (offscreen).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
solvane_install_packages
solvane_build
cd "$SOLVANE_BUILD"
# A test that fails is run once more before it counts: the suite's animation and timing tests
# run many at once and can miss a frame on a loaded machine; a real fault fails both runs.
# Tests that passed only on the second run are listed just before ctest's summary (which
# stays last, as CI reads it), so that flaky tests are seen and mended.
set +e
ctest --output-on-failure --parallel "$(nproc)" --repeat until-pass:2 "$@" | awk '
    / Test +#[0-9]+: / {
        rest = $0
        sub(/.* Test +#[0-9]+: /, "", rest)
        name = rest
        sub(/ .*/, "", name)
        if (rest ~ / Passed /)
            { if (name in failed && !(name in listed)) { listed[name] = 1; flaky[++count] = name } }
        else
            failed[name] = 1
    }
    /^[0-9]+% tests passed/ && count {
        print "Passed only when run again (flaky):"
        for (i = 1; i <= count; ++i)
            print "\t" flaky[i]
        print ""
    }
    { print; fflush() }'
exit "${PIPESTATUS[0]}"
