#!/usr/bin/env bash
# Installs the Debian packages of tools/packages.txt that are missing, then configures and
# builds one preset. Sourced by ./play and ./check so that both do the same set-up.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

install_missing_packages() {
    local missing=()
    local name
    while read -r name; do
        [[ -z "$name" || "$name" == \#* ]] && continue
        if ! dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$name")
        fi
    done < "$root/tools/packages.txt"
    if ((${#missing[@]} == 0)); then
        return
    fi
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [[ "$(id -u)" != 0 ]]; then
        if ! command -v sudo >/dev/null; then
            echo "Installing packages needs root: run this as root once, or install sudo." >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

build_preset() {
    local preset="$1"
    shift
    cd "$root"
    if [[ ! -f "build/$preset/build.ninja" ]]; then
        cmake --preset "$preset"
    fi
    cmake --build --preset "$preset" "$@"
}
