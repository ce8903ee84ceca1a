#!/usr/bin/env bash
# Builds the Debian package with CPack and checks it holds the game and its files.
# Usage: deb_builds.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1 out=$2
rm -rf "$out"
mkdir -p "$out"
(cd "$out" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null)
deb=$(ls "$out"/*.deb)
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/quillora ./usr/share/quillora/data/quests.json ./usr/share/applications/com.tovrelle.quillora.desktop; do
  grep -q " $f\$" <<<"$contents" || { echo "missing from $deb: $f"; exit 1; }
done
grep -Eq " \./usr/lib/([a-z0-9_-]+/)?quillora/quillora_window\.so\$" <<<"$contents" ||
  { echo "missing from $deb: the window module"; exit 1; }
dpkg-deb -f "$deb" Depends | grep -q libsdl2 || { echo "$deb: no SDL2 dependency"; exit 1; }
echo "built $deb"
