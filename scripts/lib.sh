# shellcheck shell=bash disable=SC2034
# Shared by the scripts in this folder; source it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
builds=${MORVANE_BUILD_DIR:-$root/build}

# libwmf links against expat and libjpeg, and its package brings neither's development files.
build_packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libglib2.0-dev liblz4-dev
    libwmf-dev libexpat1-dev libjpeg-dev libxcb1-dev fonts-wqy-microhei shared-mime-info)
desktop_packages=(xvfb openbox xdotool x11-utils)
test_packages=(libgtest-dev libgmock-dev "${desktop_packages[@]}")

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# need PACKAGE...: installs those that are missing.
need() {
    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        -o DPkg::Lock::Timeout=600 "${missing[@]}" >/dev/null
}

# configure NAME [CMAKE OPTION...]: in $builds/NAME.
configure() {
    cmake -S "$root" -B "$builds/$1" -G Ninja --log-level=WARNING "${@:2}"
}

build() {
    configure "$@"
    cmake --build "$builds/$1"
}

# A temporary folder and the processes in `background` go when the script ends, the last one first.
scratch=$(mktemp -d)
background=()
clean_up() {
    local index
    for ((index = ${#background[@]} - 1; index >= 0; index--)); do
        kill "${background[index]}" 2>/dev/null || true
        wait "${background[index]}" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap clean_up EXIT

# wait_until COMMAND...: for a minute at most.
wait_until() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || { echo "Waited in vain for: $*" >&2 && return 1; }
        sleep 0.05
    done
}

# Points DISPLAY at a new virtual screen with a window manager.
start_virtual_screen() {
    Xvfb -noreset -displayfd 3 -screen 0 1024x768x24 3>"$scratch/display" 2>/dev/null &
    background+=($!)
    wait_until test -s "$scratch/display"
    DISPLAY=:$(cat "$scratch/display")
    export DISPLAY
    HOME=$scratch openbox --startup "touch '$scratch/ready'" >/dev/null 2>&1 &
    background+=($!)
    wait_until test -e "$scratch/ready"
}
