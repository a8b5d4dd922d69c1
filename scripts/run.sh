#!/usr/bin/env bash
# Installs what is missing, builds Zelkor and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELKOR_BUILD_TESTS=OFF >/dev/null
cmake --build build --parallel "$(nproc)" --target zelkor
exec build/bin/zelkor "$@"
