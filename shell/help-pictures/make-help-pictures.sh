#!/bin/sh
# Makes the pictures of the user guide (data/help/images) from a build tree:
#   shell/help-pictures/make-help-pictures.sh BUILD_DIR
# The windows come from the real program on a virtual X server, the pages from `zelkor generate`
# shown in Chromium (the browser tests' playwright-core must be installed: npm ci in tests/browser).
set -eu
build=$(cd "${1:?usage: make-help-pictures.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
images="$here/../../data/help/images"
mkdir -p "$images"

cmake --build "$build" --target zelkor zelkor-help-screenshots
# The windows as a first start shows them, whatever this account's settings hold.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
XDG_CONFIG_HOME="$settings" xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build/bin/zelkor-help-screenshots" "$images" "$build/examples/menu"
node "$here/page-shots.mjs" "$build/bin" "$build/examples/menu" "$images"
