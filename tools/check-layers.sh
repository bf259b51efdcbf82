#!/usr/bin/env bash
# Checks the layering of the libraries under source/: a file may include the headers of its
# own library and of the libraries it depends on, directly or through others, and no other.
# The libraries and their dependencies are read from the CMake files, so the check follows
# the build: `halvorine_library(NAME DEPS ... EXCLUDE ...)` makes the CMakeLists.txt's folder
# a library; `add_library(NAME ... ${var})` over `file(GLOB var .../SUB/*.cpp)` makes SUB
# one; `target_link_libraries(NAME ...)` adds dependencies. A file belongs to the library of
# the deepest folder that holds it. Each `#include "lib/..."` reaching past the dependencies
# is printed as FILE:LINE with the include, and the check fails.
#   check-layers.sh [ROOT]    ROOT holds source/ (default: this project)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
if [[ ! -d source ]]; then
  echo "check-layers: no source folder in $root" >&2
  exit 2
fi

# One line per fact: "lib NAME FOLDER" or "dep NAME DEPENDENCY", FOLDER relative to source/.
read_libraries() {
  local cmake_file dir
  while IFS= read -r cmake_file; do
    dir=${cmake_file#source/}
    dir=${dir%/CMakeLists.txt}
    # Comments dropped and the file joined into one line, so that calls may span lines.
    sed 's/#.*//' "$cmake_file" | tr '\n' ' ' | awk -v dir="$dir" '
      function emit_call(command, args,    n, a, i, mode, var, sub_dir) {
        n = split(args, a, /[ \t]+/)
        if (command == "halvorine_library") {
          print "lib", a[1], dir
          mode = ""
          for (i = 2; i <= n; i++) {
            if (a[i] == "DEPS" || a[i] == "EXCLUDE") mode = a[i]
            else if (mode == "DEPS") print "dep", a[1], a[i]
          }
        } else if (command == "file" && a[1] ~ /^GLOB/) {
          for (i = 3; i <= n; i++) {
            if (index(a[i], "${CMAKE_CURRENT_SOURCE_DIR}/") != 1) continue
            sub_dir = substr(a[i], length("${CMAKE_CURRENT_SOURCE_DIR}/") + 1)
            if (sub(/\/[^\/]*$/, "", sub_dir)) globbed[a[2]] = dir "/" sub_dir
            else globbed[a[2]] = dir
          }
        } else if (command == "add_library") {
          for (i = 2; i <= n; i++) {
            var = a[i]
            if (sub(/^\$\{/, "", var) && sub(/\}$/, "", var) && (var in globbed)) print "lib", a[1], globbed[var]
          }
        } else if (command == "target_link_libraries") {
          for (i = 2; i <= n; i++)
            if (a[i] != "PUBLIC" && a[i] != "PRIVATE" && a[i] != "INTERFACE") print "dep", a[1], a[i]
        }
      }
      {
        text = " " $0
        pattern = "[^A-Za-z0-9_](halvorine_library|add_library|target_link_libraries|file)[ \t]*\\([^)]*\\)"
        while (match(text, pattern)) {
          call = substr(text, RSTART + 1, RLENGTH - 1)
          text = substr(text, RSTART + RLENGTH)
          command = call
          sub(/[ \t]*\(.*/, "", command)
          args = call
          sub(/^[^(]*\([ \t]*/, "", args)
          sub(/[ \t]*\)$/, "", args)
          emit_call(command, args)
        }
      }'
  done < <(find source -name CMakeLists.txt | sort)
}

# "FILE:LINE:TEXT" for every quoted include of the sources.
read_includes() {
  grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' source || true
}

awk '
  # The library of a path relative to source/: the one of the deepest folder holding it.
  function owner(path,    name, best, found) {
    best = -1
    found = ""
    for (name in folder) {
      if (index(path, folder[name] "/") == 1 && length(folder[name]) > best) {
        best = length(folder[name])
        found = name
      }
    }
    return found
  }
  function uses(name,    i, list) {
    list = ""
    for (i = 1; i <= libraries; i++)
      if ((name, declared[i]) in reach) list = list (list == "" ? "" : ", ") declared[i]
    return list == "" ? "nothing" : list
  }
  !scanning && $0 == "--" {
    scanning = 1
    if (libraries == 0) {
      print "check-layers: no library declared in source/**/CMakeLists.txt"
      failed = 2
      exit
    }
    # The libraries each one reaches through its dependencies.
    for (pair in depends) reach[pair] = 1
    do {
      grown = 0
      for (pair in reach) {
        split(pair, ends, SUBSEP)
        for (next_one in folder) {
          if (((ends[2], next_one) in reach) && !((ends[1], next_one) in reach)) {
            reach[ends[1], next_one] = 1
            grown = 1
          }
        }
      }
    } while (grown)
    next
  }
  !scanning {
    if ($1 == "lib") {
      folder[$2] = $3
      declared[++libraries] = $2
    } else {
      depends[$2, $3] = 1
    }
    next
  }
  {
    file = $0
    sub(/:.*/, "", file)
    line = $0
    sub(/^[^:]*:/, "", line)
    sub(/:.*/, "", line)
    included = $0
    sub(/^[^"]*"/, "", included)
    sub(/".*/, "", included)
    from = owner(substr(file, length("source/") + 1))
    to = owner(included)
    if (from == "" || to == "" || from == to || ((from, to) in reach)) next
    printf "%s:%s: includes \"%s\" of library %s, which %s does not depend on (it uses %s)\n",
           file, line, included, to, from, uses(from)
    faults++
  }
  END {
    if (failed) exit failed
    if (faults) {
      printf "check-layers: %d include(s) against the libraries'\'' order\n", faults
      exit 1
    }
  }' < <(read_libraries; echo "--"; read_includes)
