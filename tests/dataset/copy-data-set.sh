#!/bin/sh
# Gives each of the generator's checks a copy of the build's generated data set, times kept,
# so that each check starts from a data set its sources made and no check sees another's:
#   copy-data-set.sh DATA_SET FOLDER CHECK...
# makes FOLDER/CHECK/data for each CHECK.
set -eu
data=$1
folder=$2
shift 2
for check in "$@"; do
  rm -rf "${folder:?}/$check"
  mkdir -p "$folder/$check"
  cp -a "$data" "$folder/$check/data"
done
