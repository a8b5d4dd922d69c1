#!/usr/bin/env bash
# Installs what is missing, builds Zelkor with its tests and runs every test:
# first a plain build, then one with AddressSanitizer and UndefinedBehaviorSanitizer, which leaves
# out what the plain run covers whole (the browser, fuzz, install and package tests).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
(cd tests/browser && npm ci --no-audit --no-fund --loglevel=error)

jobs=$(nproc)

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELKOR_BUILD_TESTS=ON
cmake --build build-test --parallel "$jobs"
ctest --test-dir build-test --output-on-failure --parallel "$jobs" --timeout 300

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZELKOR_BUILD_TESTS=ON -DZELKOR_SANITIZE=ON
cmake --build build-asan --parallel "$jobs"
# The browser and fuzz tests drive the same code as the plain run; the fuzz target has its own
# sanitizers; the sanitized tree registers no install tests.
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan-suppressions.txt:print_suppressions=0"
ctest --test-dir build-asan --output-on-failure --parallel "$jobs" --timeout 600 -LE 'browser|fuzz|install'
