#!/usr/bin/env bash
# Installs what is missing, builds for Windows and natively, and runs every test. Arguments go to CTest:
#   ./test.sh -R catalog
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh
scripts/build.sh windows
scripts/build.sh native

# One CTest run over both builds gives one summary, and a filter need match in only one of them.
echo 'subdirs(windows native)' >build/CTestTestfile.cmake
scripts/with-wine.sh ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
