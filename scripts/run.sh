#!/usr/bin/env bash
# Installs what is missing, builds the program and its folder picker library
# (the suite and the benchmarks are left to scripts/test.sh), lays out the
# program directory (outside the build folder, so a rebuild never touches
# league files), puts the Sample league into it on first run without
# overwriting later changes, and starts KVR32 there. The program directory
# defaults to ~/Tallyforge.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${KVR_BUILD_DIR:-$here/build}"
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh" KVR32 Pathpick
appdir="${KVR_APPDIR:-$HOME/Tallyforge}"
mkdir -p "$appdir"
if [ -d "$here/sample" ]; then
  # -n: never overwrite a file the user already has
  cp -Rn "$here/sample/." "$appdir/"
fi
cp -f "$build/KVR32" "$appdir/KVR32"
# the folder picker library stands beside the program, which loads it from there
cp -f "$build/libPathpick.so" "$appdir/libPathpick.so"
cd "$appdir"
exec ./KVR32 "$@"
