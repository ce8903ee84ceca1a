#!/bin/sh
# Regenerates every model under assets/models/ from the generator scripts beside this file,
# then checks them. Needs Blender 3.4 (Debian package blender), python3-numpy and
# python3-pil; none of them is needed to build, test or play.
set -e
here=$(dirname "$0")
/usr/bin/python3 "$here/textures.py"
for script in characters creatures props areas; do
  blender -b --factory-startup -P "$here/$script.py" 2>&1 | grep -E '^\[models\]|Error|Traceback' | grep -v -i draco || true
done
/usr/bin/python3 "$here/check_glb.py"
