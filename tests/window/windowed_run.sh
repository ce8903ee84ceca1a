#!/usr/bin/env bash
# The executable in its window (through the window module): a few frames of the
# sandbox drawn, the last saved as a 1280x720 PNG, and no fallback to a headless run.
# Usage: windowed_run.sh QUILLORA   (needs a display: run under xvfb-run)
set -u
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME="$scratch/xdg"
timeout 60 "$game" --scene Sandbox --frames 3 --fixed-step --screenshot "$scratch/shot.png" \
  --prefs "$scratch/p.json" >"$scratch/out" 2>"$scratch/err"
status=$?
fail() { echo "FAIL: $*"; cat "$scratch/err"; exit 1; }
[ "$status" = 0 ] || fail "exit $status"
grep -q "running headless\|window module" "$scratch/err" && fail "the window did not open"
size=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]) if d[:8]==b"\x89PNG\r\n\x1a\n" else "none")' "$scratch/shot.png" 2>/dev/null)
[ "$size" = 1280x720 ] || fail "screenshot is '$size', not a 1280x720 PNG"
echo "drawn in a window: $size"
