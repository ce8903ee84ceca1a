#!/usr/bin/env bash
# Settings survive a restart and are applied: every setting is changed on the main
# menu; a new run of level 12 then plays its music at 70 % of a default run's volume,
# shows every touch control 125 % as large and on the other side of the screen, and
# the choices are in the store. Mute set from the pause window silences the next run.
# Usage: settings_restart.sh <quillora> <dir of the play files>
set -euo pipefail
bin=$1
plays=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "settings_restart: $*" >&2; exit 1; }

run_level() {  # prefs file, output, seconds, play file
  "$bin" --headless --level 12 --prefs "$1" --seconds "$3" --play "$plays/$4" --log-sounds --dump-layout >"$2"
}
# The first looping sound's volume ("Play sound: <clip> at <v> looping from ...").
music_volume() { awk '/^Play sound: .* looping from /{ for (i = 1; i <= NF; ++i) if ($i == "at") { print $(i + 1); exit } }' "$1"; }
# "name x y w h" of each on-screen touch control.
holds() { awk '$1 == "hold" { gsub(/"/, "", $2); print $2, $3, $4, $5, $6 }' "$1"; }

echo '{"PrivacyPolicy": 1}' >"$work/default.json"
run_level "$work/default.json" "$work/default.txt" 14 level_start.play

echo '{"PrivacyPolicy": 1}' >"$work/prefs.json"
"$bin" --headless --scene MainMenu --seconds 8 --prefs "$work/prefs.json" --play "$plays/settings_all.play" >/dev/null
for kv in '"MusicVolume": 70' '"EffectsVolume": 80' '"ButtonSize": 125' '"LeftHanded": 1' '"SkipSeenIntros": 0' '"Vibration": 0'; do
  grep -q "$kv" "$work/prefs.json" || fail "the store lacks $kv: $(cat "$work/prefs.json")"
done

run_level "$work/prefs.json" "$work/set.txt" 14 level_start.play
base=$(music_volume "$work/default.txt")
now=$(music_volume "$work/set.txt")
[ -n "$base" ] && [ -n "$now" ] || fail "no music was heard (default '$base', set '$now')"
awk -v b="$base" -v n="$now" 'BEGIN { d = n - 0.7 * b; exit !(d < 0.002 && d > -0.002) }' ||
  fail "music at $now, expected 70 % of $base"

holds "$work/default.txt" | sort >"$work/h0"
holds "$work/set.txt" | sort >"$work/h1"
[ -s "$work/h0" ] || fail "level 12 shows no touch controls"
join "$work/h0" "$work/h1" >"$work/pairs"
[ "$(wc -l <"$work/pairs")" -eq "$(wc -l <"$work/h0")" ] || fail "controls differ: $(cat "$work/h0" "$work/h1")"
# Width 1280: a control mirrored has its centre on the other side of the middle.
awk '{
  w0 = $4; w1 = $8; c0 = $2 + w0 / 2; c1 = $6 + w1 / 2
  if (w1 < 1.25 * w0 - 1.5 || w1 > 1.25 * w0 + 1.5) { print $1 " is " w1 " wide, not 1.25 x " w0; bad = 1 }
  if (c0 != 640 && (c0 < 640) == (c1 < 640)) { print $1 " stayed on its side (" c0 " -> " c1 ")"; bad = 1 }
} END { exit bad }' "$work/pairs" || fail "touch controls not resized and mirrored"

run_level "$work/prefs.json" "$work/pause.txt" 17 pause_mute.play
grep -q '"Mute": 1' "$work/prefs.json" || fail "mute from the pause window was not saved"
run_level "$work/prefs.json" "$work/muted.txt" 14 level_start.play
grep -q '^Play sound: ' "$work/muted.txt" || fail "the muted run played nothing at all"
if grep '^Play sound: ' "$work/muted.txt" | grep -qv ' at 0.000000'; then
  fail "a sound was heard while muted: $(grep '^Play sound: ' "$work/muted.txt" | grep -v ' at 0.000000' | head -1)"
fi
echo "settings_restart: ok"
