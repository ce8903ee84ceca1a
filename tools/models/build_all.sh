#!/bin/sh
# Regenerates every model under assets/models/ from the generator scripts beside this file,
# then checks them. Needs Blender 3.4 (Debian package blender) and python3-numpy.
set -e
here=$(dirname "$0")
for script in characters props areas; do
  [ -f "$here/$script.py" ] || continue
  blender -b --factory-startup -P "$here/$script.py" 2>&1 | grep -E '^\[models\]|Error|Traceback' | grep -v -i draco || true
done
/usr/bin/python3 "$here/check_glb.py"
