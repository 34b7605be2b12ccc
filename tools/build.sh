#!/usr/bin/env bash
# Shared by ./run and ./test: install what is missing, then configure and build.
# PRESET picks the CMake preset (default, debug, asan). With arguments, only those targets are built
# (./run builds only the game); without, everything (./test: the game, every test and benchmark).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
PRESET="${PRESET:-default}"
# The presets build with Ninja. A build folder made by another generator (Unix Makefiles, before) cannot
# be reused by CMake: start it afresh.
dir="build/$PRESET"
if [ -f "$dir/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt"; then
  was=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$dir/CMakeCache.txt")
  echo "$dir was made by the ${was:-unknown} generator, the build now uses Ninja: starting $dir afresh" >&2
  rm -rf "$dir"
fi
extra=()
if [ "${CI:-}" = "true" ]; then extra+=("-DPURRHAVEN_WERROR=ON"); fi
cmake --preset "$PRESET" "${extra[@]}" >/dev/null
jobs="${JOBS:-$(nproc)}"
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build --preset "$PRESET" -j "$jobs" "${targets[@]}"
