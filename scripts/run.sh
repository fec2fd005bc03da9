#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages
build_preset release
program="$QUORBEL_ROOT/build/release/bin/quorbel"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    say "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): Quorbel is a desktop program."
    say "start it from a desktop session, or under a virtual display: xvfb-run $program"
    exit 1
fi
say "starting $program"
exec "$program" "$@"
