#!/usr/bin/env bash
# The whole suite once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer (the build type Sanitize of CMakeLists.txt) in
# ./build-sanitizers (or $KVR_SANITIZER_BUILD_DIR), without the benchmarks.
# Any report fails the run, also one from a child process whose own exit the
# test does not see: every report is written to a log, and a log left
# behind is a failure. Qt keeps some of its memory to the end of the
# process, so leaks are not checked.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
export KVR_BUILD_DIR="${KVR_SANITIZER_BUILD_DIR:-$here/build-sanitizers}"
export CMAKE_BUILD_TYPE=Sanitize
export KVR_CMAKE_OPTIONS="-DKVR_BUILD_BENCH=OFF"
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
export ASAN_OPTIONS="detect_leaks=0:halt_on_error=1:log_path=$logs/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$logs/ubsan"
status=0
bash "$here/scripts/test.sh" || status=$?
if [ -n "$(ls -A "$logs")" ]; then
  echo "sanitizer reports:" >&2
  for f in "$logs"/*; do
    echo "== $f" >&2
    cat "$f" >&2
  done
  status=1
fi
exit "$status"
