#!/usr/bin/env bash
# Installs what is missing, builds the panel, and opens it on the simulator. Arguments go to the host:
#   ./run.sh --variant YA03 --dpi 144
# Without a display it saves a screenshot instead. The settings live in the Wine prefix build/wine-run.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/setup.sh"
"$root/scripts/build.sh" windows UltoAudioHost UltoAudioOnI64

host=(wine "$root/build/windows/bin/UltoAudioHost.exe" --simulate "$@")
with_wine=("$root/scripts/with-wine.sh" --prefix wine-run)

if [[ " $* " == *" --screenshot "* || " $* " == *" --help "* ]]; then
    "${with_wine[@]}" "${host[@]}"
elif xdotool getdisplaygeometry &>/dev/null; then
    "${with_wine[@]}" --own-display "${host[@]}"
else
    screenshot=$root/build/screenshot.png
    "${with_wine[@]}" "${host[@]}" --screenshot "$screenshot"
    echo "There is no display, so here is a screenshot of the panel:"
    echo "$screenshot"
fi
