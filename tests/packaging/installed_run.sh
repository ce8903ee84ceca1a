#!/usr/bin/env bash
# Installs the build into a fresh prefix and plays level 0 from another folder with
# the installed program, which must find its assets under <prefix>/share/quillora
# and its window module under <prefix>/lib.../quillora.
# Usage: installed_run.sh BUILD_DIR PREFIX
set -euo pipefail
build=$1 prefix=$2
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/quillora share/quillora/data/quests.json share/applications/com.tovrelle.quillora.desktop \
         share/metainfo/com.tovrelle.quillora.metainfo.xml share/icons/hicolor/256x256/apps/com.tovrelle.quillora.png; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
module=$(find "$prefix" -path '*/lib*/quillora/quillora_window.so')
[ -n "$module" ] || { echo "not installed: lib/quillora/quillora_window.so"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$(cd "$work" && env -u QUILLORA_ASSETS "$prefix/bin/quillora" --headless --level 0 --autoplay win --log --prefs "$work/p.json")
grep -q "Level Success 1" <<<"$out" || { echo "$out" | tail -5; echo "the installed game did not win level 0"; exit 1; }
# A windowed run loads the installed module; with no video driver to be had, the
# window then fails to open and the run goes on headless.
err=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=none-at-all \
      "$prefix/bin/quillora" --scene Sandbox --frames 1 --prefs "$work/p.json" 2>&1 >/dev/null) ||
  { echo "$err"; echo "the installed game's windowed run failed"; exit 1; }
grep -q "running headless" <<<"$err" || { echo "$err"; echo "the installed game did not try its window"; exit 1; }
echo "installed game won level 0 from $work and loaded $module"
