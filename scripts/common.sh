# Shared by the scripts beside it; sourced, not run.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=${JOBS:-$(nproc)}

# Prints the packages needed to "play" or to "test".
list_packages() {
    local last='/^\[test\]/'
    [ "$1" = test ] && last='$'
    sed -n "1,${last}p" "$ROOT/scripts/packages.txt" | grep '^[a-z]'
}

install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian, so nothing is installed. The build needs your system's counterparts of:" >&2
        list_packages "$1" | xargs >&2
        return
    fi
    local missing=() package as_root=()
    for package in $(list_packages "$1"); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET...
build() (
    cd "$ROOT"
    [ -f "build/$1/build.ninja" ] || cmake --preset "$1"
    cmake --build --preset "$1" --parallel "$JOBS" --target "${@:2}"
)
