#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole suite with ctest,
# offscreen, with private settings and runtime folders so that no test reads
# or writes a real user's settings.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/config" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime"
export QT_QPA_PLATFORM=offscreen
cd "${KVR_BUILD_DIR:-$here/build}"
ctest --output-on-failure -j"${KVR_JOBS:-$(nproc)}" --timeout 300
