# Sourced by the damaged-data tests. MakeDamagedCopy DATA-SET FILE DAMAGE COPY makes COPY a
# copy of the data set in which every file is a link to the generated one but FILE (relative
# to the data set), a damaged copy. DAMAGE is "cut" (half its bytes kept) or "map-past-end" (a
# people's file whose map offset points past its end).
MakeDamagedCopy() {
  local dataSet=$1 file=$2 damage=$3 copy=$4
  # One process for the whole tree: a process a file took most of the test's time on a busy
  # machine.
  mkdir -p "$copy" && cp -rs "$(cd "$dataSet" && pwd)/." "$copy" || return 1
  rm "$copy/$file"
  cp "$dataSet/$file" "$copy/$file"
  local size
  size=$(stat -c %s "$copy/$file")
  case $damage in
    cut) truncate -s $((size / 2)) "$copy/$file" ;;
    map-past-end)
      printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(((size + 64) >> 24 & 255)) $(((size + 64) >> 16 & 255)) \
        $(((size + 64) >> 8 & 255)) $(((size + 64) & 255)))" |
        dd of="$copy/$file" bs=1 seek=4 conv=notrunc status=none ;;
    *) echo "FAIL: unknown damage $damage"; return 1 ;;
  esac
}
