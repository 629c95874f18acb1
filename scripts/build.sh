#!/usr/bin/env bash
# Configures and builds in ./build (or $KVR_BUILD_DIR): everything (program,
# tests, benchmarks), or only the targets given as arguments.
# $KVR_CMAKE_OPTIONS adds options to the configure step (plain words).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${KVR_BUILD_DIR:-$here/build}"
# shellcheck disable=SC2086 # the options are words to split
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" ${KVR_CMAKE_OPTIONS:-} >/dev/null
if [ $# -gt 0 ]; then
  cmake --build "$build" -j"${KVR_JOBS:-$(nproc)}" --target "$@"
else
  cmake --build "$build" -j"${KVR_JOBS:-$(nproc)}"
fi
