#!/usr/bin/env bash
# Plays the real program headless, with its debug console on stderr, on a copy of the
# generated data set in which one file is damaged, pressing Escape every second as a player
# would (KEY-FEEDER, preloaded, types it): Escape skips the intro, flies from the main menu
# and answers the message box. Each flight's start must end with one line naming the file,
# and the game must come back to the main menu: a second start, which only the menu's Escape
# makes, names the file again. Then SIGTERM must end it with status 0, with no system box
# asked for on the way.
#   damaged-data-game.sh DATA-SET FILE DAMAGE PROGRAM KEY-FEEDER
set -u
dataSet=$1
file=$2
damage=$3
program=$4
keyFeeder=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/damaged-copy.sh"
MakeDamagedCopy "$dataSet" "$file" "$damage" "$work/data" || exit 2
name=$file
message="The data file \"$file\" is damaged: "
mkfifo "$work/console"

# A sanitized program checks that its runtime comes first among the loaded libraries.
env HALVORINE_DATA="$work/data" HALVORINE_WRITE="$work/written" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  LD_PRELOAD="$keyFeeder" KEY_FEEDER_KEY=Escape KEY_FEEDER_EVERY=1000 \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  "$program" -w -d 2>"$work/console" </dev/null >"$work/stdout" &
pid=$!
exec 3<"$work/console"

lines=""
starts=0
while [[ $starts -lt 2 ]]; do
  if ! IFS= read -r -t 60 line <&3; then
    printf 'stderr:\n%s' "$lines"
    echo "FAIL: no line naming $name within 60 s (after $starts)"
    kill -KILL "$pid" 2>/dev/null
    exit 1
  fi
  lines+="$line"$'\n'
  [[ $line == "$message"* ]] && starts=$((starts + 1))
done
kill -TERM "$pid"
while IFS= read -r -t 30 line <&3; do lines+="$line"$'\n'; done
wait "$pid"
status=$?
printf 'stderr:\n%s' "$lines"
if [[ $status -ne 0 ]]; then
  echo "FAIL: exit status $status after SIGTERM, not 0"
  exit 1
fi
if grep -qE '^(ASSERT|Program Error):' <<<"$lines"; then
  echo "FAIL: a system box was asked for"
  exit 1
fi
echo "PASS: two starts named $name, the menu came back between them, and SIGTERM ended the game with status 0"
