#!/usr/bin/env bash
# Installs what is missing, builds, lays out the program directory (outside
# the build folder, so a rebuild never touches league files), puts the
# Sample league into it on first run without overwriting later changes, and
# starts KVR32 there. The program directory defaults to ~/Tallyforge.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh"
appdir="${KVR_APPDIR:-$HOME/Tallyforge}"
mkdir -p "$appdir"
if [ -d "$here/sample" ]; then
  # -n: never overwrite a file the user already has
  cp -Rn "$here/sample/." "$appdir/"
fi
cp -f "$here/build/KVR32" "$appdir/KVR32"
# the folder picker library stands beside the program, which loads it from there
cp -f "$here/build/libPathpick.so" "$appdir/libPathpick.so"
cd "$appdir"
exec ./KVR32 "$@"
