#!/usr/bin/env bash
# Usage: with_places.sh ASSETS JSON COMMAND...
# Runs COMMAND with QUILLORA_ASSETS set to a scratch copy of ASSETS' data tables whose
# places file is JSON.
assets="$1"; places="$2"; shift 2
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/data"
cp "$assets"/data/*.json "$scratch/data/"
printf '%s\n' "$places" > "$scratch/data/places.json"
QUILLORA_ASSETS="$scratch" "$@"
