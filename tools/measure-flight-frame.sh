#!/usr/bin/env bash
# The main thread's CPU per flight frame of the real game under Xvfb, beside the flight-frame
# benchmark's, run one after the other so that both meet the same load.
#
# The game flies bench_FlightFrame's flight as near as keys timed by the wall clock allow: a
# new game over the default city, the player walks into the helicopter it starts beside,
# climbs for as long as the benchmark climbs (about eight units), and hovers in the chase
# camera at the deepest view in a 640 x 480 window. The walk is held long enough to board on
# a loaded machine, so the rest of it moves the helicopter forward off its pad: the game
# hovers a little further on, over the road, than the benchmark (compare DIR/hover.png).
# Its frames are counted by a uprobe on SDL_UpdateWindowSurface (the one present a frame),
# and its main thread's CPU is read from /proc/PID/task/PID/stat before and after.
#
# Usage: tools/measure-flight-frame.sh [--bin GAME] [--bench BENCH] [--seconds S] [--out DIR]
#   GAME   the game (build/app/halvorine)
#   BENCH  the benchmark program (build/bench/bench_FlightFrame); "none" measures the game alone
#   S      the seconds of hover measured (20)
# Needs root (the uprobe), perf, Xvfb, xdotool and ImageMagick's import. Leaves a picture of the
# hover measured in DIR/hover.png and the game's log in DIR/game.log.
set -euo pipefail
bin=build/app/halvorine; bench=build/bench/bench_FlightFrame; seconds=20; out=/tmp/flight-frame-$(date +%H%M%S)
while [[ $# -gt 0 ]]; do
  case $1 in
    --bin) bin=$2; shift 2;; --bench) bench=$2; shift 2;; --seconds) seconds=$2; shift 2;;
    --out) out=$2; shift 2;; -h|--help) sed -n 2,17p "$0"; exit 0;;
    *) echo "measure-flight-frame: unknown argument $1"; exit 2;;
  esac
done
[[ -x $bin ]] || { echo "measure-flight-frame: no game at $bin"; exit 2; }
mkdir -p "$out/home"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

if [[ $bench != none ]]; then
  [[ -x $bench ]] || { echo "measure-flight-frame: no benchmark at $bench"; exit 2; }
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy "$bench" \
    --benchmark_filter='BM_FlightFrame/fullScreen:0$' --benchmark_min_time=5 --benchmark_repetitions=1 |
    grep BM_FlightFrame
fi

sdl=$(ldd "$bin" | awk '/libSDL2-2.0.so/{print $3}')
[[ -n $sdl ]] || { echo "measure-flight-frame: the game does not load SDL"; exit 2; }
probe=probe_libSDL2:SDL_UpdateWindowSurface
added_probe=0
if ! perf probe -l 2>/dev/null | grep -q "$probe"; then
  perf probe -q -x "$sdl" SDL_UpdateWindowSurface || { echo "measure-flight-frame: no uprobe"; exit 1; }
  added_probe=1
fi

xvfb=
for n in $(seq 40 89); do
  [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
  Xvfb :$n -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
  for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$n ]] && break; sleep 0.1; done
  [[ -e /tmp/.X11-unix/X$n ]] && kill -0 $xvfb 2>/dev/null && break
  kill $xvfb 2>/dev/null; xvfb=
done
[[ -n $xvfb ]] || { echo "measure-flight-frame: no X display could be started"; exit 1; }
export DISPLAY=:$n

HALVORINE_WRITE="$out/home" XDG_DATA_HOME="$out/home" SDL_AUDIODRIVER=dummy "$bin" -w </dev/null >"$out/game.log" 2>&1 &
game=$!
echo "game: process $game on display $DISPLAY"
cleanup() {
  kill -TERM $game 2>/dev/null; sleep 1; kill -KILL $game 2>/dev/null
  kill $xvfb 2>/dev/null
  [[ $added_probe == 1 ]] && perf probe -q -d "$probe"
  true
}
trap cleanup EXIT

win=
for _ in $(seq 150); do
  win=$(xdotool search --onlyvisible --name Halvorine 2>/dev/null | head -1 || true)
  [[ -n $win ]] && break
  kill -0 $game 2>/dev/null || break
  sleep 0.2
done
[[ -n $win ]] || { echo "measure-flight-frame: no game window (see $out/game.log)"; exit 1; }
xdotool windowfocus --sync "$win" 2>/dev/null || true
hold() { xdotool keydown --window "$win" "$1"; sleep "$2"; xdotool keyup --window "$win" "$1"; }

# The benchmark's flight: board, climb as long as it does, settle a second.
sleep 2; xdotool key --window "$win" Escape   # the intro
sleep 2; xdotool key --window "$win" Escape   # a user game over the default city
sleep 6
hold Down 2.0                                  # level with the helicopter's middle
sleep 0.5
hold Left 1.3                                  # toward it
sleep 0.8
hold Up 7                                      # into it: it boards
sleep 1
hold q 2.0                                     # the benchmark's climb
sleep 1

# The CPU of the main thread, in clock ticks: utime and stime, the 14th and 15th fields
# (counted after the command's closing parenthesis, since the command may hold blanks).
ticks() { sed 's/.*) //' "/proc/$game/task/$game/stat" | awk '{print $12, $13}'; }
read -r user0 system0 < <(ticks)
frames=$(perf stat -x, -e "$probe" -p "$game" -- sleep "$seconds" 2>&1 >/dev/null | awk -F, '/SDL_UpdateWindowSurface/{print $1}')
read -r user1 system1 < <(ticks)
import -window "$win" "$out/hover.png" 2>/dev/null || true

hz=$(getconf CLK_TCK)
awk -v f="$frames" -v u=$((user1 - user0)) -v s=$((system1 - system0)) -v hz="$hz" -v secs="$seconds" 'BEGIN {
  if (f <= 0) { print "measure-flight-frame: no frames counted"; exit 1 }
  printf "game under Xvfb: %d frames in %d s (%.1f a second), main thread %.2f s user + %.2f s system: %.0f us a frame\n",
         f, secs, f / secs, u / hz, s / hz, (u + s) / hz / f * 1e6 }'
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); picture of the hover: $out/hover.png"
