#!/usr/bin/env bash
# Usage: scripts/format.sh [--check]
# Formats the C++ sources in place, or only reports those that are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

options=(-i)
[[ ${1:-} == --check ]] && options=(--dry-run --Werror)
git ls-files -z --cached --others --exclude-standard '*.h' '*.cpp' | xargs -0 -n 32 -P "$(nproc)" clang-format "${options[@]}"
