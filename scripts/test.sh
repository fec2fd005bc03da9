#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in the sanitizer build
# (ASan + UBSan) and in the optimised build the run command makes, both with warnings as errors.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages
cd "$QUORBEL_ROOT"
for preset in ci ci-release; do
    build_preset "$preset"
    say "running the tests of preset '$preset'"
    ctest --preset "$preset"
done
