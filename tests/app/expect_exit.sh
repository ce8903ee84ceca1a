#!/usr/bin/env bash
# Usage: expect_exit.sh STATUS TEXT COMMAND...
# Runs COMMAND; passes when it exits with STATUS and its output contains TEXT.
# The output goes to a temporary file so the command's prefs stay in a scratch place.
want="$1"; text="$2"; shift 2
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME="$scratch"
"$@" >"$scratch/out" 2>&1
got=$?
cat "$scratch/out"
if [ "$got" != "$want" ]; then echo "expected exit $want, got $got"; exit 1; fi
if ! grep -qF -- "$text" "$scratch/out"; then echo "expected output to contain: $text"; exit 1; fi
if [ "$want" = 2 ] && [ "$(grep -c . "$scratch/out")" != 1 ]; then echo "expected one error line"; exit 1; fi
exit 0
