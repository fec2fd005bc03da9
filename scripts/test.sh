#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer build with warnings as errors, and runs every test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages
build_preset ci
say "running the tests"
cd "$QUORBEL_ROOT"
ctest --preset ci
