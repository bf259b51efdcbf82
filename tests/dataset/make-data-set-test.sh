#!/bin/sh
# One check of the data-set generator, run on a copy of the generated data set in WORK/data:
#   make-data-set-test.sh CHECK GENERATOR SOURCES WORK
# unchanged: a rerun with nothing changed rewrites no file.
# changed_source: a changed source rewrites its file and no other.
# refused_character, refused_long_sound, refused_note_list: a bad source fails naming the
#   file and its source, before any file of the data set is made or replaced.
set -eu
check=$1
generator=$2
sources=$3
work=$4
data="$work/data"
rm -rf "$work/src" "$work/error"

# Runs the generator on SOURCE-FOLDER and lists the files it made or replaced in "rewritten":
# every file is dated 2001 first, so whatever the generator writes is newer.
generate() {
  find "$data" -type f -exec touch -d '2001-01-01' {} +
  status=0
  "$generator" "$1" "$data" 2> "$work/error" || status=$?
  rewritten=$(cd "$data" && find . -type f -newermt '2002-01-01' | sort)
}

# Runs the generator on the copied sources and expects it to refuse them with MESSAGE,
# leaving the data set as it was. Every file is emptied first, so that any file made before
# the refusal would differ from it and replace it.
expect_refused() {
  find "$data" -type f -exec truncate -s 0 {} +
  files=$(find "$data" -type f | wc -l)
  generate "$work/src"
  [ "$status" -ne 0 ] || { echo "$1 was accepted"; exit 1; }
  [ "$(find "$data" -type f | wc -l)" -eq "$files" ] || { echo "files of the data set were lost"; exit 1; }
  grep -q "$2" "$work/error" || { cat "$work/error"; echo "the message does not say: $2"; exit 1; }
  [ -z "$rewritten" ] || { echo "files were made before the refusal:"; echo "$rewritten"; exit 1; }
}

copy_sources() {
  cp -r "$sources" "$work/src"
}

case $check in
unchanged)
  generate "$sources"
  [ "$status" -eq 0 ] || { cat "$work/error"; exit 1; }
  [ -z "$rewritten" ] || { echo "unchanged files were rewritten:"; echo "$rewritten"; exit 1; } ;;
changed_source)
  copy_sources
  echo '44999 "one more"' >> "$work/src/strings.txt"
  generate "$work/src"
  [ "$status" -eq 0 ] || { cat "$work/error"; exit 1; }
  [ "$rewritten" = "./strings.tbl" ] || { echo "rewritten, instead of the table alone:"; echo "$rewritten"; exit 1; } ;;
refused_character)
  copy_sources
  printf '1 "snow \342\230\203"\n' > "$work/src/strings.txt"
  expect_refused "a character outside Windows-1252" \
    "strings.tbl (from $work/src/strings.txt): line 1: a character Windows-1252 does not have" ;;
refused_long_sound)
  # A sound file that would be streamed from disk.
  copy_sources
  long=$(printf 'Help me, please, somebody, anybody, come and get me out of here right now. %.0s' 1 2 3 4 5 6)
  sed "s/^HELP1.WAV .*/HELP1.WAV en-us 50 120 plain \"$long\"/" "$sources/sound/speech.txt" > "$work/src/sound/speech.txt"
  expect_refused "a sound file of 200000 bytes or more" \
    "sound/HELP1.WAV (from $work/src/sound/speech.txt): [0-9]* bytes: a sound file must stay under 200000 bytes" ;;
refused_note_list)
  copy_sources
  echo 'beat 4' >> "$work/src/radio/rockcity/nightdrive.notes"
  expect_refused "a note list with an unknown keyword" \
    "music/nightdrive.wav (from $work/src/radio/rockcity/nightdrive.notes): line [0-9]*: unknown keyword \"beat\"" ;;
*)
  echo "unknown check: $check"; exit 2 ;;
esac
find "$data" -name '*.new' | grep . && { echo "left-over temporary files"; exit 1; }
echo "make-data-set: $check passed"
