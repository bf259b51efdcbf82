#!/usr/bin/env bash
# Starts the world headless, as the game does, on a copy of the generated data set in which
# one file is damaged (every other file a link to the generated one), and checks that the
# start ends with status 3 and one message on stderr naming the file, and that no system box
# was asked for.
#   damaged-data.sh DATA-SET FILE DAMAGE PROGRAM [ARGS...]
# FILE is relative to the data set; DAMAGE is "cut" (half its bytes kept) or "map-past-end"
# (a people's file whose map offset points past its end). ARGS may name "@DATA@" for the copy
# and "@WORK@" for the work folder.
set -u
dataSet=$1
file=$2
damage=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy="$work/data"
source "$(dirname "$0")/damaged-copy.sh"
MakeDamagedCopy "$dataSet" "$file" "$damage" "$copy" || exit 2
args=()
for arg in "$@"; do
  arg=${arg//@DATA@/$copy}
  args+=("${arg//@WORK@/$work}")
done

env HALVORINE_DATA="$copy" HALVORINE_WRITE="$work/written" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "${args[@]}" >"$work/stdout" 2>"$work/stderr" </dev/null
status=$?
name=$file
cat "$work/stderr"
if [[ $status -ne 3 ]]; then
  echo "FAIL: exit status $status, not 3"
  exit 1
fi
if ! grep -qF "The data file \"$name\" is damaged: " "$work/stderr"; then
  echo "FAIL: no message naming $name"
  exit 1
fi
if grep -qE '^(ASSERT|Program Error):' "$work/stderr"; then
  echo "FAIL: a system box was asked for"
  exit 1
fi
echo "PASS: the start ended with status 3 and named $name"
