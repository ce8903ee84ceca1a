#!/usr/bin/env bash
# Usage: with_bad_skin.sh ASSETS COMMAND...
# Runs COMMAND with QUILLORA_ASSETS set to a scratch copy of ASSETS' data tables in
# which the skin file is malformed.
assets="$1"; shift
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/data"
cp "$assets"/data/*.json "$scratch/data/"
echo '{"palette": {"ink": "navy blue"}}' > "$scratch/data/skin.json"
QUILLORA_ASSETS="$scratch" "$@"
