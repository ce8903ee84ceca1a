#!/usr/bin/env bash
# Fails when a source file includes a header of a folder it must not reach.
# Each game folder reaches only the folders of lower rank, never one of its own rank
# or above; the engine reaches nothing of the game; inside the engine the renderer
# never reaches the SDL platform layer that hosts it.
#   rank 0  engine
#   rank 1  world
#   rank 2  director
#   rank 3  cutscenes player services
#   rank 4  activities sports vehicles frontend
#   rank 5  scenes
#   rank 6  app
# Usage: tools/check_layers.sh [ROOT]   (default: the repository this script is in)
# Prints one line per offending include (file:line: what and why) and exits 1 if any.
set -euo pipefail
root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
cd "$root"

folders=(engine world director cutscenes player services activities sports vehicles frontend scenes app)
present=()
for d in "${folders[@]}"; do [ -d "$d" ] && present+=("$d"); done
[ ${#present[@]} -eq 0 ] && exit 0

{ grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${present[@]}" || true; } |
  awk '
    BEGIN {
      split("engine:0 world:1 director:2 cutscenes:3 player:3 services:3 activities:4 sports:4 vehicles:4 frontend:4 scenes:5 app:6", pairs, " ")
      for (i in pairs) { split(pairs[i], kv, ":"); rank[kv[1]] = kv[2] }
      bad = 0
    }
    {
      file = $0; sub(/:.*/, "", file)
      rest = substr($0, length(file) + 2)
      line = rest; sub(/:.*/, "", line)
      target = rest; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
      from = file; sub(/\/.*/, "", from)
      to = target; sub(/\/.*/, "", to)
      if (!(to in rank) || index(target, "/") == 0) next   # not one of ours (a local header)
      why = ""
      if (from == to) {
        if (file ~ /^engine\/render\// && target ~ /^engine\/platform\/sdl\//)
          why = "the renderer must not reach the SDL platform layer"
      } else if (rank[to] > rank[from]) {
        why = from " (rank " rank[from] ") must not reach up to " to " (rank " rank[to] ")"
      } else if (rank[to] == rank[from]) {
        why = from " must not reach sideways into " to " (both rank " rank[from] ")"
      }
      if (why != "") { printf "%s:%s: includes \"%s\": %s\n", file, line, target, why; bad = 1 }
    }
    END { exit bad }
  '
