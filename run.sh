#!/usr/bin/env bash
# Sets up what is missing, builds, and starts Quillomath.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
./scripts/build.sh
exec ./build/quillomath/quillomath "$@"
