#!/usr/bin/env bash
# The main thread's CPU per flight frame of the real game under Xvfb, beside the flight-frame
# benchmark's, run one after the other so that both meet the same load.
#
# The benchmark is run twice: frames back to back (BM_FlightFrame) and paced at the display's
# frame time as the game paces them (BM_FlightFramePaced), each the thread's CPU per frame.
#
# The game flies bench_FlightFrame's flight: a new game over the default city, the player walks
# into the helicopter it starts beside, waits a second, climbs two seconds as the benchmark does,
# and hovers in the chase camera at the deepest view in a 640 x 480 window. The player starts
# facing the helicopter, so it walks straight ahead as it stands, in short steps, each followed
# by a look at the window: once the cockpit's panel shows, the player is aboard and lets go, so
# the helicopter stays on its pad.
# Its frames are counted by a uprobe on SDL_UpdateWindowSurface (the one present a frame),
# and its main thread's CPU is read from /proc/PID/task/PID/stat before and after. Last the
# benchmark runs once more on the same display, to keep a picture of its hover beside the game's.
#
# Usage: tools/measure-flight-frame.sh [--bin GAME] [--bench BENCH] [--seconds S] [--out DIR]
#   GAME   the game (build/app/halvorine)
#   BENCH  the benchmark program (build/bench/bench_FlightFrame); "none" measures the game alone
#   S      the seconds of hover measured (20)
# Needs root (the uprobe), perf, Xvfb, xdotool and ImageMagick's import and convert. Leaves a
# picture of the game's hover measured in DIR/hover.png, the benchmark's in DIR/bench-hover.png
# and the game's log in DIR/game.log.
set -euo pipefail
bin=build/app/halvorine; bench=build/bench/bench_FlightFrame; seconds=20; out=/tmp/flight-frame-$(date +%H%M%S)
while [[ $# -gt 0 ]]; do
  case $1 in
    --bin) bin=$2; shift 2;; --bench) bench=$2; shift 2;; --seconds) seconds=$2; shift 2;;
    --out) out=$2; shift 2;; -h|--help) sed -n 2,23p "$0"; exit 0;;
    *) echo "measure-flight-frame: unknown argument $1"; exit 2;;
  esac
done
[[ -x $bin ]] || { echo "measure-flight-frame: no game at $bin"; exit 2; }
mkdir -p "$out/home"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

# One case of the benchmark without a display, its line kept in DIR/NAME.txt and shown; prints
# its CPU column: the thread's CPU per frame in microseconds.
run_bench() {
  local name=$1 filter=$2; shift 2
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy "$bench" --benchmark_filter="$filter" "$@" \
    >"$out/$name.txt" 2>&1 || { echo "measure-flight-frame: the benchmark failed (see $out/$name.txt)" >&2; exit 1; }
  grep '^BM_FlightFrame' "$out/$name.txt" >&2
  awk '/^BM_FlightFrame/ && $5 == "us" {print $4}' "$out/$name.txt"
}
if [[ $bench != none ]]; then
  [[ -x $bench ]] || { echo "measure-flight-frame: no benchmark at $bench"; exit 2; }
  unpaced_us=$(run_bench bench-unpaced 'BM_FlightFrame/fullScreen:0$' --benchmark_min_time=5)
  paced_us=$(run_bench bench-paced 'BM_FlightFramePaced/fullScreen:0/')
  [[ -n $unpaced_us && -n $paced_us ]] || { echo "measure-flight-frame: no benchmark figures in $out"; exit 1; }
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

# A new game's light follows the local hour, night from 19 o'clock; the benchmark's flight is
# lit by day. The game is told a time zone where it is noon, so both draw the same light.
noon_zone="HLV-$(( (12 - 10#$(date -u +%H) + 24) % 24 ))"
TZ=$noon_zone HALVORINE_WRITE="$out/home" XDG_DATA_HOME="$out/home" SDL_AUDIODRIVER=dummy "$bin" -w </dev/null >"$out/game.log" 2>&1 &
game=$!
echo "game: process $game on display $DISPLAY"
stop_game() {
  [[ -n $game ]] || return 0
  kill -TERM "$game" 2>/dev/null || true; sleep 1; kill -KILL "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true; game=
}
cleanup() {
  stop_game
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

# Aboard, the cockpit's panel covers the bottom left of the window in its one grey; on foot the
# view fills the window.
aboard() {
  local colours
  colours=$(import -window "$win" png:- 2>/dev/null |
            convert - -format '%[pixel:p{5,400}] %[pixel:p{110,470}] %[pixel:p{450,400}]' info: 2>/dev/null) || return 1
  [[ $colours == "srgb(76,79,86) srgb(76,79,86) srgb(76,79,86)" ]]
}
# Forward in short steps from the start's own facing until aboard, for at most 15 seconds of
# walking: the key is let go right after boarding, before it moves the helicopter on.
walk_aboard() {
  for _ in $(seq 75); do
    hold Up 0.2
    aboard && return 0
  done
  import -window "$win" "$out/walk.png" 2>/dev/null || true
  return 1
}

# The benchmark's flight: board, wait a second, climb two seconds, settle a second.
sleep 2; xdotool key --window "$win" Escape   # the intro
sleep 2; xdotool key --window "$win" Escape   # a user game over the default city
sleep 6
walk_aboard || { echo "measure-flight-frame: the player did not board (see $out/walk.png)"; exit 1; }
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

stop_game

hz=$(getconf CLK_TCK)
game_us=$(awk -v f="$frames" -v u=$((user1 - user0)) -v s=$((system1 - system0)) -v hz="$hz" -v secs="$seconds" 'BEGIN {
  if (f <= 0) { print "measure-flight-frame: no frames counted" > "/dev/stderr"; exit 1 }
  printf "game under Xvfb: %d frames in %d s (%.1f a second), main thread %.2f s user + %.2f s system: %.0f us a frame\n",
         f, secs, f / secs, u / hz, s / hz, (u + s) / hz / f * 1e6 > "/dev/stderr"
  printf "%.0f\n", (u + s) / hz / f * 1e6 }')
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); picture of the game's hover: $out/hover.png"
[[ $bench != none ]] || exit 0

awk -v g="$game_us" -v b="$unpaced_us" -v p="$paced_us" 'BEGIN {
  printf "game %.0f us a frame: %.2fx the benchmark back to back (%s us), %.2fx the benchmark paced (%s us)\n",
         g, g / b, b, g / p, p }'

# The benchmark's own hover, on the game's display, to set beside the game's picture: its
# flight is set up and settled in a few seconds, then its paced frames run for twenty.
SDL_AUDIODRIVER=dummy "$bench" --benchmark_filter='BM_FlightFramePaced/fullScreen:0/' >/dev/null 2>&1 &
shown=$!
bench_win=
for _ in $(seq 150); do
  bench_win=$(xdotool search --onlyvisible --name Halvorine 2>/dev/null | head -1 || true)
  [[ -n $bench_win ]] && break
  sleep 0.2
done
sleep 6
if [[ -n $bench_win ]] && import -window "$bench_win" "$out/bench-hover.png" 2>/dev/null; then
  echo "picture of the benchmark's hover: $out/bench-hover.png"
else
  echo "measure-flight-frame: no picture of the benchmark's window"
fi
kill "$shown" 2>/dev/null || true; wait "$shown" 2>/dev/null || true
