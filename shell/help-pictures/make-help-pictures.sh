#!/bin/sh
# Makes the pictures of the user guide (data/help/images) from a build tree (ImageMagick lays out
# the looks' picture):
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

# The looks' eight presets, a row each, the button in its normal, over, click and highlight state,
# drawn by zelkor pictures at 2x.
looks=$(mktemp -d)
rows=""
for id in flat pill glossy outline tab-top tab-left classic-bevel high-contrast; do
    printf 'format = 1\n\n[[button]]\nname = "Products"\n' > "$looks/$id.zelkor"
    "$build/bin/zelkor" pictures --look "$id" --dir "$looks/$id" "$looks/$id.zelkor" > /dev/null
    for state in "" -over -click -hi; do
        rows="$rows $looks/$id/buttons/products$state@2x.png"
    done
done
# shellcheck disable=SC2086
montage $rows -tile 4x -geometry +12+10 -background white -depth 8 "$images/looks.png"
rm -rf "$looks"
