#!/usr/bin/env bash
# Usage: scripts/with-wine.sh [--prefix NAME] [--own-display] COMMAND [ARGUMENT...]
# Runs a command with the Wine prefix build/NAME (by default the tests') booted, on a private Xvfb unless
# --own-display is given, and stops everything that was started when the command ends.
set -euo pipefail

# Debian's Wine has no preloader, so one start in several thousand fails: the kernel's random choice puts the heap on
# the fixed address of the shared user data. Where the machine allows it, nothing started from here is randomised.
addr_no_randomize=0x40000
if ((!(0x$(</proc/$$/personality) & addr_no_randomize))) && setarch -R true 2>/dev/null; then
    exec setarch -R "$0" "$@"
fi

build=$(cd "$(dirname "$0")/.." && pwd)/build

prefix=wine-test
private_display=true
while [[ $1 == --* ]]; do
    case $1 in
    --prefix) prefix=$2 && shift ;;
    --own-display) private_display=false ;;
    *) echo "Unknown option: $1" >&2 && exit 2 ;;
    esac
    shift
done

export WINEPREFIX=$build/$prefix
export WINEDEBUG=${WINEDEBUG:--all}
# Without winedbg a crash ends the process, where it would wait behind a dialog.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d"

mkdir -p "$build"
exec {lock}>"$WINEPREFIX.lock"
flock -n "$lock" || { echo "Waiting for another user of build/$prefix" >&2 && flock "$lock"; }

xvfb=
stop() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    [[ -z $xvfb ]] || kill "$xvfb" 2>/dev/null || true
}
trap stop EXIT

start_display() {
    local number
    exec {display}< <(exec Xvfb -displayfd 1 -screen 0 1920x1600x24 -nolisten tcp -noreset 2>"$WINEPREFIX.xvfb.log" {lock}>&-)
    xvfb=$!
    read -r -t 60 -u "$display" number || { cat "$WINEPREFIX.xvfb.log" >&2 && return 1; }
    export DISPLAY=:$number
    unset WAYLAND_DISPLAY
}

boot_wine() {
    if [[ ! -f $WINEPREFIX/ready ]]; then
        wineboot --init
        wineserver -w
        touch "$WINEPREFIX/ready"
    fi
    wineserver -p
    local keeper=$build/windows/bin/KeepDesktop.exe
    if [[ -f $keeper ]]; then
        read -r -t 120 < <(exec wine "$keeper")
    else
        wineboot
    fi
}

if $private_display; then start_display; fi
boot_wine >"$WINEPREFIX.log" 2>&1 {lock}>&- || { echo "Wine did not start: see build/$prefix.log" >&2 && exit 1; }

"$@" {lock}>&-
