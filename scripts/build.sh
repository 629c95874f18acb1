#!/usr/bin/env bash
# Configures and builds everything (program, tests, benchmarks) in ./build.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${KVR_BUILD_DIR:-$here/build}"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$build" -j"$(nproc)"
