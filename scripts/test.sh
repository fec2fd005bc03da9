#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in the sanitizer build
# (ASan + UBSan) and in the optimised build the run command makes, both with warnings as errors.
# A test that did not run (skipped or disabled) fails the command too: it installs everything
# the tests need, so a test that did not run would go unseen.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

run_tests() {
    local preset="$1"
    local report="$QUORBEL_ROOT/build/$preset/test-report.xml"
    ctest --preset "$preset" --output-junit "$report"
    # The report counts the tests that skipped themselves and the disabled ones.
    if grep -q -E '(skipped|disabled)="[1-9]' "$report"; then
        say "preset '$preset': the tests that ctest lists above as not run fail the test command" >&2
        return 1
    fi
}

ensure_packages
cd "$QUORBEL_ROOT"
for preset in ci ci-release; do
    build_preset "$preset"
    say "running the tests of preset '$preset'"
    run_tests "$preset"
done
