#!/usr/bin/env bash
# Usage: scripts/bench.sh [write|drag|click|full|open|idle|host|blob]...
# Builds and runs the benchmark, or the measurements that are named, and prints a Markdown table. The whole takes about
# three minutes, and is best run on a machine that has nothing else to do.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh >&2
scripts/build.sh windows UltoAudioBench >&2
scripts/with-wine.sh --prefix wine-bench wine build/windows/bin/UltoAudioBench.exe "$@" | tr -d '\r'
