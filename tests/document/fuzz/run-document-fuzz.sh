#!/usr/bin/env bash
# Builds the document reader with libFuzzer and AddressSanitizer (clang, while the project itself
# builds with g++) and fuzzes it, with the toml++ library the program links.
#   run-document-fuzz.sh SOURCE_DIR WORK_DIR [SECONDS] [extra libFuzzer options...]
# Exit 77 (skipped) when clang++ or toml++ is missing; crash inputs are left in WORK_DIR.
set -euo pipefail

source_dir=$(cd "$1" && pwd)
work_dir=$2
seconds=${3:-20}
shift $(($# < 3 ? $# : 3))

if ! command -v clang++ >/dev/null || [[ ! -f /usr/include/toml++/toml.h ]]; then
  echo "clang++ or toml++ not found: document fuzzing skipped"
  exit 77
fi

sources=(
  document/DocumentReader.cpp document/DocumentWriter.cpp scheme/MenuFile.cpp
  scheme/SchemeReader.cpp scheme/SchemeWriter.cpp scheme/SchemeFields.cpp scheme/SchemeText.cpp files/ReadableFile.cpp
  model/ButtonTable.cpp model/Submenus.cpp model/LanguageTag.cpp look/LookColour.cpp look/Look.cpp look/LookToml.cpp
  tests/document/fuzz/DocumentReaderFuzz.cpp
)
headers=(document/MenuDocument.h document/DocumentKeys.h scheme/MenuFile.h model/MenuDescription.h
  model/KeptKeys.h model/ButtonTable.h scheme/SchemeFile.h look/Look.h look/LookToml.h look/LookColour.h)
mkdir -p "$work_dir/corpus"
binary=$work_dir/document-reader-fuzz

rebuild=no
[[ -x $binary ]] || rebuild=yes
for source in "${sources[@]}" "${headers[@]}"; do
  [[ $source_dir/$source -nt $binary ]] && rebuild=yes
done
if [[ $rebuild == yes ]]; then
  read -r -a qt_flags <<<"$(pkg-config --cflags --libs Qt6Core)"
  # The shipped toml++ library, not its headers: built from the headers with the sanitizers, its
  # parser stops at checks of its own (an assertion, an unreachable branch of its whitespace
  # table) that the shipped build does not make, and the fuzzer is for the reader as it ships.
  clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -DTOML_HEADER_ONLY=0 -DTOML_SHARED_LIB=1 -I"$source_dir" "${sources[@]/#/$source_dir/}" "${qt_flags[@]}" \
    -ltomlplusplus -o "$binary"
fi

# Seeds: a whole document, one with unknown keys of every kind, and large ones from the start.
seeds=$work_dir/seeds
mkdir -p "$seeds"
cp "$source_dir/tests/document/fixtures/"*.zelkor "$seeds/"
{ printf 'format = 1\n'; head -c 1000000 /dev/zero | tr '\0' '\n'; printf '[[button]]\nname = "last"\n'; } >"$seeds/line-feeds.zelkor"
{ printf 'format = 1\n'; for ((k = 0; k < 200; k++)); do printf '[[button]]\nname = "B%d"\nnormal = "b.gif"\nwidth = 120\n' "$k"; done; } >"$seeds/buttons.zelkor"

# libFuzzer ends a crash with 77 by default, which ctest takes for a skip.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}
# A finding exits 1: libFuzzer's own 77 would read as skipped.
exec "$binary" -max_total_time="$seconds" -timeout=30 -error_exitcode=1 -rss_limit_mb=256 -malloc_limit_mb=160 -max_len=1048576 \
  -dict="$source_dir/tests/document/fuzz/document.dict" -artifact_prefix="$work_dir/" -print_final_stats=1 \
  "$@" "$work_dir/corpus" "$seeds"
