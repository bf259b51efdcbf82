#!/usr/bin/env bash
# Runs every libFuzzer target for FUZZ_SECONDS (10) from a copy of its seed corpus, JOBS
# targets at a time (the number of processors by default). A target that finds something
# fails the run: its name, the input it stopped on (kept under FOLDER/findings/<target>) and
# the end of its log are printed once all have finished.
#   fuzz-smoke.sh FOLDER
set -euo pipefail
dir=${1:?fuzz build folder}
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
# Each target first runs its whole seed corpus, then mutates it for the rest of the time:
# enough to show that every target still reads its inputs; a longer FUZZ_SECONDS searches.
seconds=${FUZZ_SECONDS:-10}
shopt -s nullglob
targets=("$dir"/fuzz_*)
# A run that fuzzed nothing proves nothing: a tree built without the fuzz targets, or a wrong
# folder, fails rather than passing unseen.
if [[ ${#targets[@]} -eq 0 ]]; then
  echo "fuzz-smoke: no fuzz targets (fuzz_*) in $dir: build the tree with -DHALVORINE_FUZZ=ON" >&2
  exit 1
fi
findings=$(mkdir -p "$dir/findings" && cd "$dir/findings" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Fuzzes one target in the background; its log and corpus copy stay in $work until the end.
start() {
  local target=$1 name=${1##*/fuzz_}
  rm -rf "${findings:?}/$name"
  mkdir -p "$work/$name" "$findings/$name"
  if [[ -d "$root/fuzz/corpus/$name" ]]; then
    cp -r "$root/fuzz/corpus/$name/." "$work/$name/"
  fi
  "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=0 \
    -artifact_prefix="$findings/$name/" "$work/$name" >"$work/$name.log" 2>&1 &
  names[$!]=$name
}

# Waits for the next target to end and reports it; a finding is kept for the summary.
finish() {
  local pid status=0
  wait -n -p pid || status=$?
  local name=${names[$pid]}
  unset "names[$pid]"
  if [[ $status -eq 0 ]]; then
    echo "fuzz-smoke: $name clean"
    rmdir "$findings/$name" 2>/dev/null || true
    return
  fi
  failed+=("$name")
  {
    echo "fuzz-smoke: $name FAILED (status $status)"
    local input
    for input in "$findings/$name"/*; do
      echo "  input: $input"
    done
    echo "  end of its log:"
    tail -40 "$work/$name.log" | sed 's/^/    /'
  } >"$work/$name.report"
  echo "fuzz-smoke: $name FAILED"
}

declare -a names=()
failed=()
echo "fuzz-smoke: ${#targets[@]} targets, ${seconds}s each, $jobs at a time"
for target in "${targets[@]}"; do
  while [[ ${#names[@]} -ge $jobs ]]; do
    finish
  done
  start "$target"
done
while [[ ${#names[@]} -gt 0 ]]; do
  finish
done

if [[ ${#failed[@]} -gt 0 ]]; then
  for name in "${failed[@]}"; do
    cat "$work/$name.report"
  done
  echo "fuzz-smoke: ${#failed[@]} of ${#targets[@]} targets found something: ${failed[*]}"
  exit 1
fi
echo "fuzz-smoke: ${#targets[@]} targets clean"
