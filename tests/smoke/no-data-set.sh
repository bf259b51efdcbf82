#!/usr/bin/env bash
# Started with no data set where HALVORINE_DATA points, the real program says which folder it
# looked in and how to make the data set, and exits with status 2 instead of a black window.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
output=$(env HALVORINE_DATA="$work/no/data" XDG_DATA_HOME="$work/xdg" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  timeout 30 "$program" -w 2>&1)
status=$?
printf '%s\n' "$output"
expected="The game's data set is not in \"$work/no/data/\". Make it with \"make run\" in the game's source folder, or point HALVORINE_DATA at the folder of a data set."
if [[ $status -ne 2 ]]; then
  echo "FAIL: exit status $status, not 2"
  exit 1
fi
if ! grep -qF "$expected" <<<"$output"; then
  echo "FAIL: no line \"$expected\""
  exit 1
fi
echo "PASS"
