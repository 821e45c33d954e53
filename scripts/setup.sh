#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12. Does nothing when all of it is there.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    g++-mingw-w64-x86-64-posix cmake ninja-build python3 dpkg-dev
    wine wine64 xvfb xauth xdotool imagemagick librsvg2-bin
    fonts-liberation fonts-dejavu-core fonts-wqy-microhei
    googletest clang libclang-rt-14-dev clang-format git ccache
)

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

install_packages() {
    local missing=() package
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq || echo "Some package lists could not be refreshed; trying with those at hand." >&2
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}"
}

# Prints the machine's own Debian sources as source-package entries, in the format that the argument names.
source_entries() {
    case $1 in
    list) cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | sed -n 's/^deb \(.*debian.*\)/deb-src \1/p' ;;
    sources) awk -v RS= -v ORS='\n\n' '/URIs:[^\n]*debian/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' \
        /etc/apt/sources.list.d/*.sources 2>/dev/null ;;
    esac || true
}

# Debian has no MinGW build of expat, so its source package is unpacked into build/expat. The package lists are
# private: the machine's own apt configuration stays as it is.
fetch_expat() {
    [[ -f build/expat/CMakeLists.txt ]] && return 0

    echo "Fetching Debian's source package of expat"
    local work=$PWD/build/expat-download version
    rm -rf "$work" build/expat
    mkdir -p "$work"/{sources,lists/partial}
    source_entries list >"$work/sources/debian.list"
    source_entries sources >"$work/sources/debian.sources"
    local private=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/sources"
        -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work" -o APT::Sandbox::User="$(id -un)")
    apt-get "${private[@]}" update -qq

    # Newest first. A mirror may list a revision whose files it does not have.
    for version in $(apt-cache "${private[@]}" madison expat | awk '/Sources/ { print $3 }' | sort -urV); do
        if (cd "$work" && apt-get "${private[@]}" source -qq "expat=$version") >>"$work/log" 2>&1; then
            mv "$work"/expat-*/expat build/expat
            rm -rf "$work"
            return 0
        fi
    done
    cat "$work/log" >&2
    echo "No source package of expat could be fetched." >&2
    return 1
}

install_packages
fetch_expat
