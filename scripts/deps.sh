#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Fast and quiet when all are present.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libopenal-dev libepoxy-dev
  nlohmann-json3-dev libspdlog-dev libfmt-dev libcli11-dev libnanoflann-dev libstb-dev
  fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri
  desktop-file-utils appstream
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
