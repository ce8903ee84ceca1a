#!/usr/bin/env bash
# Usage: bad_input.sh CASE QUILLORA PLAYFILE
# Replays one kind of bad input against the executable as a player or a script
# meets it, and checks the outcome: the exit status, the one line that says what
# happened, and that nothing saved was lost or changed.
set -u
case_name="$1"; game="$2"; ping="$3"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME="$scratch/xdg"
prefs="$scratch/prefs.json"

fail() { echo "FAIL ($case_name): $*"; [ -f "$scratch/err" ] && { echo "--- stderr"; cat "$scratch/err"; }; exit 1; }
# run STATUS ARGS...: runs the game (two minutes at most), output in $scratch/out and err.
run() {
  local want="$1"; shift
  timeout 120 "$game" "$@" >"$scratch/out" 2>"$scratch/err"
  local got=$?
  [ "$got" = "$want" ] || fail "expected exit $want, got $got"
}
err_has() { grep -qF -- "$1" "$scratch/err" || fail "standard error lacks: $1"; }
err_lines() { [ "$(grep -c . "$scratch/err")" = "$1" ] || fail "expected $1 line(s) on standard error"; }
out_has() { grep -qF -- "$1" "$scratch/out" || fail "output lacks: $1"; }

sandbox=(--headless --scene Sandbox --frames 3 --prefs "$prefs")

case "$case_name" in
  number_beyond_float)
    printf '{"Quest": 4, "TotalScore": 1e39, "Big": 1234567890123456789012345678901234567890}\n' >"$prefs"
    run 0 --headless --scene Sandbox --seconds 1 --play "$ping" --prefs "$prefs"
    err_has "could not be kept as they were"
    grep -q null "$prefs" && fail "null was written back"
    # The next start loads cleanly and the progress is there.
    run 0 "${sandbox[@]}" --dump-prefs
    err_lines 0
    out_has '"Quest": 4'
    out_has '"SandboxPings": 2'
    ;;
  play_vertical_tab)
    printf '@0.1 click Ping\n\v\n\f\n \v \f \n@0.2\vclick\vPing\n' >"$scratch/vt.play"
    run 0 --headless --scene Sandbox --seconds 1 --play "$scratch/vt.play" --prefs "$prefs" --dump-prefs
    out_has '"SandboxPings": 2'
    ;;
  play_not_a_file)
    mkdir "$scratch/folder.play"
    run 2 "${sandbox[@]}" --play "$scratch/folder.play"
    err_has "is not a regular file"
    err_lines 1
    ;;
  second_copy)
    printf '{"Quest": 3}\n' >"$prefs"
    timeout 60 "$game" --headless --scene Sandbox --seconds 100000 --dt 0.001 --prefs "$prefs" >/dev/null 2>&1 &
    first=$!
    # Wait until the first copy holds the store.
    for _ in $(seq 200); do flock -n "$prefs.lock" true 2>/dev/null || break; sleep 0.1; done
    run 0 --headless --scene Sandbox --seconds 1 --play "$ping" --prefs "$prefs" --dump-ui
    kill "$first"; wait "$first" 2>/dev/null
    err_has "in use by another copy of the game"
    out_has "Progress could not be saved"
    grep -q SandboxPings "$prefs" && fail "the second copy wrote over the first one's store"
    ;;
  failed_save)
    run 0 --headless --scene Sandbox --seconds 1 --play "$ping" --prefs /proc/self/no-such-folder/prefs.json --dump-ui
    err_has "progress could not be saved"
    err_lines 1
    out_has "Progress could not be saved"
    ;;
  set_aside)
    printf '{"Quest": 5}\n' >"$prefs"
    run 0 --headless --scene Sandbox --seconds 1 --play "$ping" --prefs "$prefs"
    printf '{"Quest": 9, "Tot' >"$prefs"
    run 0 "${sandbox[@]}" --dump-prefs
    err_has "set aside; progress restored from"
    err_lines 1
    out_has '"Quest": 5'
    [ -f "$prefs.corrupt-1" ] || fail "the damaged file was not kept"
    ;;
  prefs_text_file)
    printf 'my notes\n' >"$scratch/notes.txt"
    run 2 --headless --scene Sandbox --frames 3 --prefs "$scratch/notes.txt"
    err_has "is not a preference store"
    err_lines 1
    [ "$(cat "$scratch/notes.txt")" = "my notes" ] || fail "the file was changed"
    [ "$(ls "$scratch")" = "$(printf 'err\nnotes.txt\nout')" ] || fail "files appeared: $(ls "$scratch")"
    ;;
  prefs_folder)
    mkdir "$scratch/dir"; echo keep >"$scratch/dir/x"
    run 2 --headless --scene Sandbox --frames 3 --prefs "$scratch/dir"
    err_has "is a folder"
    err_lines 1
    [ -f "$scratch/dir/x" ] || fail "the folder was moved"
    ;;
  prefs_fifo)
    mkfifo "$scratch/fifo"
    run 2 --headless --scene Sandbox --frames 3 --prefs "$scratch/fifo"
    err_has "is not a regular file"
    err_lines 1
    ;;
  prefs_dev_zero)
    ln -s /dev/zero "$scratch/zero.json"
    run 2 --headless --scene Sandbox --frames 3 --prefs "$scratch/zero.json"
    err_has "is not a regular file"
    err_lines 1
    [ -L "$scratch/zero.json" ] || fail "the link was moved"
    ;;
  coins_saturate)
    printf '{"TotalScore": 2147483600}\n' >"$prefs"
    run 0 --headless --level 0 --autoplay win --prefs "$prefs" --dump-prefs
    out_has '"TotalScore": 2147483647'
    [ -s "$scratch/analytics.jsonl" ] || fail "analytics did not go beside the store"
    [ -e "$XDG_DATA_HOME/quillora/analytics.jsonl" ] && fail "analytics went to the default folder"
    ;;
  bot_gives_up)
    run 1 --headless --scene Sandbox --autoplay win --dt 0.1 --prefs "$prefs"
    err_has "autoplay: no outcome after"
    err_has "stopped in scene 'Sandbox'"
    err_lines 1
    ;;
  *) fail "unknown case" ;;
esac
echo "ok ($case_name)"
