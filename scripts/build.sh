#!/usr/bin/env bash
# Usage: scripts/build.sh PRESET [TARGET...]
# Builds one CMake preset, configuring it first when it is new or the presets have changed.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
[[ build/$preset/build.ninja -nt CMakePresets.json ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset" --target "${@:-all}"
