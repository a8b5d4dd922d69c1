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
  scheme/SchemeReader.cpp scheme/SchemeWriter.cpp scheme/SchemeFields.cpp scheme/SchemeText.cpp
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

exec "$binary" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=65536 \
  -dict="$source_dir/tests/scheme/fuzz/scheme.dict" -artifact_prefix="$work_dir/" -print_final_stats=1 \
  "$@" "$work_dir/corpus" "$source_dir/tests/scheme/fixtures"
