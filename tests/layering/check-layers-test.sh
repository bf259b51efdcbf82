#!/usr/bin/env bash
# Runs the layering check on a small tree shaped like ours (a library with a sub-library in
# an excluded folder, one made by add_library over a globbed folder, one on top) with one
# include added per case, and checks that it passes or fails naming the file, the line and
# the include.
#   check-layers-test.sh CHECKER
set -euo pipefail
checker=${1:?layering checker}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

write() {  # FILE LINE...
  mkdir -p "$(dirname "$1")"
  local file=$1
  shift
  printf '%s\n' "$@" > "$file"
}

make_tree() {  # FOLDER
  local s=$1/source
  write "$s/base/CMakeLists.txt" "# The base; its decoder is a library of its own." \
    "halvorine_library(base DEPS Threads::Threads EXCLUDE decoder)" "add_subdirectory(decoder)"
  write "$s/base/decoder/CMakeLists.txt" "halvorine_library(decoder DEPS base)"
  write "$s/middle/CMakeLists.txt" "halvorine_library(middle DEPS base EXCLUDE player)" \
    "file(GLOB player_sources CONFIGURE_DEPENDS \${CMAKE_CURRENT_SOURCE_DIR}/player/*.cpp)" \
    "add_library(player STATIC \${player_sources})" \
    "target_link_libraries(player" "  PUBLIC middle decoder)"
  write "$s/top/CMakeLists.txt" "halvorine_library(top DEPS player)"
  write "$s/base/Base.h" "#pragma once" "#include <cstdint>"
  write "$s/base/decoder/Decoder.h" "#pragma once" '#include "base/Base.h"'
  write "$s/middle/Middle.h" "#pragma once" '#include "base/Base.h"'
  write "$s/middle/player/Player.cpp" '#include "middle/Middle.h"' '#include "base/decoder/Decoder.h"'
  write "$s/top/screen/Top.cpp" '#include "middle/player/Player.h"' '#include "base/Base.h"'
}

failures=0
count=0
# FILE under source/ | include added as its last line | expected: pass, or the fault's line
cases=(
  "top/screen/Top.cpp|#include \"base/decoder/Decoder.h\"|pass"
  "middle/player/Player.cpp|  #  include \"top/Top.h\"|source/middle/player/Player.cpp:3: includes \"top/Top.h\" of library top"
  "base/Base.h|#include \"middle/Middle.h\"|source/base/Base.h:3: includes \"middle/Middle.h\" of library middle, which base does not depend on"
  "middle/Middle.h|#include \"base/decoder/Decoder.h\"|source/middle/Middle.h:3: includes \"base/decoder/Decoder.h\" of library decoder, which middle does not depend on"
  "base/decoder/Decoder.h|#include \"middle/Middle.h\"|source/base/decoder/Decoder.h:3: includes \"middle/Middle.h\" of library middle, which decoder does not depend on"
  "middle/Middle.h|#include \"middle/player/Player.h\"|source/middle/Middle.h:3: includes \"middle/player/Player.h\" of library player"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file include expected <<< "$entry"
  tree=$work/$((++count))
  make_tree "$tree"
  echo "$include" >> "$tree/source/$file"
  status=0
  output=$("$checker" "$tree" 2>&1) || status=$?
  if [[ $expected == pass ]]; then
    [[ $status -eq 0 ]] && continue
  elif [[ $status -eq 1 && $output == *"$expected"* ]]; then
    continue
  fi
  echo "FAILED: $file + $include: expected \"$expected\", status $status:"
  echo "$output"
  failures=$((failures + 1))
done

# A tree without libraries is an error, not a pass.
mkdir -p "$work/empty/source/lonely"
status=0
"$checker" "$work/empty" > /dev/null 2>&1 || status=$?
if [[ $status -ne 2 ]]; then
  echo "FAILED: a tree without libraries gave status $status, not 2"
  failures=$((failures + 1))
fi

echo "${#cases[@]} cases and the empty tree, $failures failed"
[[ $failures -eq 0 ]]
