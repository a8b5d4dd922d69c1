#!/usr/bin/env bash
# Builds the scheme reader with libFuzzer and AddressSanitizer (clang, while the project itself
# builds with g++) and fuzzes it for a while.
#   run-scheme-fuzz.sh SOURCE_DIR WORK_DIR [SECONDS] [extra libFuzzer options...]
# Exit 77 (skipped) when clang++ is missing; crash inputs are left in WORK_DIR.
set -euo pipefail

source_dir=$(cd "$1" && pwd)
work_dir=$2
seconds=${3:-20}
shift $(($# < 3 ? $# : 3))

if ! command -v clang++ >/dev/null; then
  echo "clang++ not found: scheme fuzzing skipped"
  exit 77
fi

sources=(
  scheme/SchemeReader.cpp scheme/SchemeWriter.cpp scheme/SchemeFields.cpp scheme/SchemeText.cpp files/ReadableFile.cpp
  model/ButtonTable.cpp tests/scheme/fuzz/SchemeReaderFuzz.cpp
)
mkdir -p "$work_dir/corpus"
binary=$work_dir/scheme-reader-fuzz

rebuild=no
[[ -x $binary ]] || rebuild=yes
for source in "${sources[@]}" scheme/SchemeFile.h scheme/SchemeFields.h scheme/SchemeText.h; do
  [[ $source_dir/$source -nt $binary ]] && rebuild=yes
done
if [[ $rebuild == yes ]]; then
  # Qt's headers want position-independent code.
  read -r -a qt_flags <<<"$(pkg-config --cflags --libs Qt6Core)"
  clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$source_dir" "${sources[@]/#/$source_dir/}" "${qt_flags[@]}" -o "$binary"
fi

# Large inputs from the start: a reader that held every line of the megabyte of line feeds would
# pass the RSS limit.
seeds=$work_dir/large-seeds
mkdir -p "$seeds"
page=$'"bg.gif","#000000"\r\n0\r\n0\r\n0\r\n1\r\n'
{ printf '%s' "$page"; head -c 1000000 /dev/zero | tr '\0' '\n'; printf '"last"\r\n'; } >"$seeds/line-feeds.zlk"
{ printf '%s' "$page"; for ((k = 0; k < 1000; k++)); do printf '"B%d"\r\n"b.gif"\r\n"o.gif"\r\n"c.gif"\r\n"l.gif"\r\n"p.htm"\r\n"Go"\r\n"120"\r\n"30"\r\n' "$k"; done; } >"$seeds/buttons.zlk"
{ printf '%s"' "$page"; head -c 100000 /dev/zero | tr '\0' 'x'; printf '"\r\n'; } >"$seeds/long-field.zlk"

# Inputs up to 1 MiB: the reader keeps at most a small multiple of the text it keeps, so a run
# stays near 100 MB. A small quarantine, so that the limit weighs what is held, not what was freed.
# A loaded machine (a busy CI, two cores) slows an input many times over; a quadratic read of a
# megabyte takes minutes, so a generous limit still catches it.
# libFuzzer ends a crash with 77 by default, which ctest takes for a skip.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}
# A finding exits 1: libFuzzer's own 77 would read as skipped.
exec "$binary" -max_total_time="$seconds" -timeout=30 -error_exitcode=1 -rss_limit_mb=192 -malloc_limit_mb=128 -max_len=1048576 \
  -dict="$source_dir/tests/scheme/fuzz/scheme.dict" -artifact_prefix="$work_dir/" -print_final_stats=1 \
  "$@" "$work_dir/corpus" "$seeds" "$source_dir/tests/scheme/fixtures"
