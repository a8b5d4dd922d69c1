#!/usr/bin/env bash
# Installs the Debian packages that Zelkor needs and that are missing.
#   scripts/install-deps.sh             what building and running need
#   scripts/install-deps.sh --package   that, plus what building the Debian package needs
#   scripts/install-deps.sh --test      all that, plus what the tests and benchmarks need
set -euo pipefail

build_packages=(
  cmake g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libxkbcommon-dev
  libxcb1-dev libfontconfig-dev libtomlplusplus-dev
)
# dpkg-shlibdeps (dpkg-dev) computes the package's dependencies; CPack finds the binaries with file.
package_packages=(dpkg-dev file)
# The presets' font, which the drawn pictures' tests and the package need too.
font_packages=(fonts-dejavu-core)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils openbox xdotool
  dbus-daemon dbus-bin at-spi2-core
  chromium nodejs npm default-jre-headless
  clang libclang-rt-14-dev libfuzzer-14-dev
  time imagemagick
  desktop-file-utils appstream shared-mime-info
  lintian
)

wanted=("${build_packages[@]}" "${font_packages[@]}")
case "${1:-}" in
  --package) wanted+=("${package_packages[@]}") ;;
  --test) wanted+=("${package_packages[@]}" "${test_packages[@]}") ;;
esac

# A machine may have Node.js from elsewhere, with its own npm: the commands are what count.
declare -A provided_by_command=([nodejs]=node [npm]=npm)

missing=()
for package in "${wanted[@]}"; do
  command_name=${provided_by_command[$package]:-}
  if [[ -n "$command_name" ]] && command -v "$command_name" >/dev/null; then
    continue
  fi
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
