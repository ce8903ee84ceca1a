#!/usr/bin/env bash
# Runs the layer check on small made-up trees: a clean one passes; each tree with one
# include against the ranks fails and names the file, the line and the rule broken.
# Usage: check_catches.sh CHECK_SCRIPT SCRATCH_DIR
set -euo pipefail
check=$1 scratch=$2

# A tree whose includes all point down (or stay in their folder, or are not ours).
clean_tree() {
  rm -rf "$scratch"
  mkdir -p "$scratch"/{engine/core,engine/render,engine/platform/sdl,director,player,sports,activities,scenes,app}
  cd "$scratch"
  printf '#pragma once\n' > engine/core/Scene.h
  printf '#include "engine/core/Scene.h"\n' > engine/render/Mesh.h
  printf '#include "engine/render/Mesh.h"\n' > engine/platform/sdl/Window.cpp
  printf '#include "engine/core/Scene.h"\n#include "director/Rank.h"\n' > director/Rank.cpp
  printf '#pragma once\n#include <string>\n' > director/Rank.h
  printf '#include "director/Rank.h"\n#include "player/Pupil.h"\n' > player/Pupil.cpp
  printf '#pragma once\n' > player/Pupil.h
  printf '#include "player/Pupil.h"\n#include "LocalHelper.h"\n' > sports/Race.cpp
  printf '#pragma once\n' > activities/Quiz.h
  printf '#include "sports/Race.h"\n#include "activities/Quiz.h"\n' > scenes/Level.cpp
  printf '#include "scenes/Level.h"\n' > app/Main.cpp
}

expect_pass() {
  if ! out=$("$check" "$scratch" 2>&1); then
    echo "FAIL: the clean tree was refused:"
    echo "$out"
    exit 1
  fi
}

# expect_fail FILE LINE_TEXT MESSAGE_PART: FILE gets LINE_TEXT appended; the check must
# fail naming FILE, that line's number, and MESSAGE_PART.
expect_fail() {
  clean_tree
  printf '%s\n' "$2" >> "$1"
  local at
  at=$(wc -l < "$1")
  if out=$("$check" "$scratch" 2>&1); then
    echo "FAIL: '$2' in $1 was let through"
    exit 1
  fi
  if ! grep -qF "$1:$at: includes" <<<"$out" || ! grep -qF "$3" <<<"$out"; then
    echo "FAIL: the report for '$2' in $1 does not say '$1:$at' and '$3':"
    echo "$out"
    exit 1
  fi
}

clean_tree
expect_pass
expect_fail director/Rank.cpp '#include "player/Pupil.h"' "director (rank 2) must not reach up to player (rank 3)"
expect_fail sports/Race.cpp '#include "activities/Quiz.h"' "sports must not reach sideways into activities"
expect_fail engine/core/Scene.h '#include "director/Rank.h"' "engine (rank 0) must not reach up to director"
expect_fail engine/render/Mesh.h '#include "engine/platform/sdl/Window.h"' "the renderer must not reach the SDL platform layer"
expect_fail player/Pupil.cpp '  #  include "app/Main.h"' "player (rank 3) must not reach up to app (rank 6)"
echo "the layer check passes the clean tree and catches every broken rank"
