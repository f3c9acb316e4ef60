# Shared by the scripts in this folder.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${QCC_JOBS:-$(nproc)}

# install_packages run|test: installs what packages.txt lists for that purpose and the machine lacks.
install_packages() {
    local package missing=() sudo=()
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: please install the equivalents of scripts/packages.txt yourself." >&2
        return
    fi
    while read -r package; do
        case $package in
        '' | '#'*) ;;
        '[test]') [ "$1" = test ] || break ;;
        *) [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package") ;;
        esac
    done <"$root/scripts/packages.txt"
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}" >&2
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() (
    local preset=$1
    shift
    cd "$root"
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >&2
    cmake --build --preset "$preset" --parallel "$jobs" ${1:+--target "$@"} >&2
)
