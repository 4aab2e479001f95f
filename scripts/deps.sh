#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the game need; quiet and quick when all are present.
set -euo pipefail

PACKAGES=(
    cmake g++ ninja-build pkg-config git
    libsdl2-dev libsdl2-mixer-dev libglew-dev libimgui-dev libglm-dev
    nlohmann-json3-dev libcurl4-openssl-dev libssl-dev openssl libstb-dev
    libcpp-httplib-dev libsqlite3-dev libicu-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format
    xvfb xauth libgl1-mesa-dri libglx-mesa0 mesa-utils
    fonts-noto-cjk
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
