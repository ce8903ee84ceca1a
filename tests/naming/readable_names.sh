#!/usr/bin/env bash
# Lists the build's tests and fails on any whose name ends in a bare index or holds a
# printed value: such a case table lacks its name generator.
# Usage: readable_names.sh CTEST BUILD_DIR
set -euo pipefail
ctest=$1 build=$2
names=$("$ctest" --test-dir "$build" -N | sed -n 's/^ *Test *#[0-9]*: //p')
[ -n "$names" ] || { echo "no tests listed in $build"; exit 1; }
bad=$(grep -E '/[0-9]+$|GetParam|byte object|[[:space:]]#' <<<"$names" || true)
if [ -n "$bad" ]; then
  echo "these cases have no readable name (give their table a name generator):"
  echo "$bad"
  exit 1
fi
echo "every case has a readable name"
