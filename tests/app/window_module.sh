#!/usr/bin/env bash
# Usage: window_module.sh CASE QUILLORA
# The window module as a run finds it (or not): a copy of the executable in a scratch
# folder, with no module beside it, a file that is not one, or a library without the
# entry point. A windowed run ends with one line naming the file and exit 2 (before
# any window is asked for, so no display is needed); a headless run never opens it.
set -u
case_name="$1"; game="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME="$scratch/xdg"
cp "$game" "$scratch/quillora"
module="$scratch/quillora_window.so"

fail() { echo "FAIL ($case_name): $*"; [ -f "$scratch/err" ] && { echo "--- stderr"; cat "$scratch/err"; }; exit 1; }
run() {
  local want="$1"; shift
  timeout 60 "$scratch/quillora" "$@" --prefs "$scratch/prefs.json" >"$scratch/out" 2>"$scratch/err"
  local got=$?
  [ "$got" = "$want" ] || fail "expected exit $want, got $got"
}
err_is() {
  [ "$(grep -c . "$scratch/err")" = 1 ] || fail "expected one line on standard error"
  grep -qF -- "$1" "$scratch/err" || fail "standard error lacks: $1"
}

case "$case_name" in
  missing) want="quillora: the window module is missing: no $module or " ;;
  broken)
    echo "not a module" >"$module"
    want="quillora: cannot load the window module $module: " ;;
  no_entry)
    libc=$(ldd "$game" | awk '$1 ~ /^libgcc_s/ {print $3}')
    [ -f "$libc" ] || fail "no libgcc_s to stand in for a module"
    cp "$libc" "$module"
    want="quillora: the window module $module has no entry point quillora_window_module" ;;
  *) echo "window_module.sh: unknown case '$case_name'"; exit 2 ;;
esac

run 2 --scene Sandbox --frames 1
err_is "$want"
run 0 --headless --scene Sandbox --frames 1
[ -s "$scratch/err" ] && fail "a headless run said something on standard error"
echo "ok ($case_name)"
