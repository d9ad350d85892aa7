#!/usr/bin/env bash
# Configures and builds into build/ (Ninja), or into BUILD_DIR when set.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${BUILD_DIR:-build}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" ${CMAKE_ARGS:-}
cmake --build "$dir" --parallel "$(nproc)"
