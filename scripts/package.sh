#!/usr/bin/env bash
# Builds the Debian package zelkor_<version>_<arch>.deb from a clean Release build without the tests
# and leaves it in the current folder; `sudo apt-get install ./zelkor_*.deb` installs it.
#   scripts/package.sh [--build-dir DIR] [--output-dir DIR] [--jobs N]
#   (defaults: build-package, ., every processor)
set -euo pipefail
source_dir=$(realpath "$(dirname "$0")/..")
build_dir=$source_dir/build-package
output_dir=$PWD
jobs=$(nproc)
while (($# > 0)); do
  case "${1}:${2:-}" in
    --build-dir:?*) build_dir=$(realpath -m "$2") ;;
    --output-dir:?*) output_dir=$(realpath -m "$2") ;;
    --jobs:[1-9]*) jobs=$2 ;;
    *) echo "usage: scripts/package.sh [--build-dir DIR] [--output-dir DIR] [--jobs N]" >&2; exit 2 ;;
  esac
  shift 2
done
cd "$source_dir"
scripts/install-deps.sh --package

# A clean build, but never the removal of a folder that is not a build folder.
if [[ -e "$build_dir" && ! -f "$build_dir/CMakeCache.txt" && -n "$(ls -A "$build_dir")" ]]; then
  echo "scripts/package.sh: $build_dir is not a build folder; not removing it" >&2
  exit 2
fi
rm -rf "$build_dir"
# Debian's hardening flags (lintian asks for them), without debug information: the package is stripped.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP="-g -O2"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DZELKOR_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr
cmake --build "$build_dir" --parallel "$jobs"
cpack --config "$build_dir/CPackConfig.cmake" -B "$build_dir"

mkdir -p "$output_dir"
for package in "$build_dir"/zelkor_*.deb; do
  mv "$package" "$output_dir/"
  echo "$output_dir/$(basename "$package")"
done
