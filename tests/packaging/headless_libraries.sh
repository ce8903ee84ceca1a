#!/usr/bin/env bash
# The executable links none of the desktop's window, sound, font or image libraries,
# and a headless run maps none of them (nor the window module), while every symbol the
# window module takes from the executable is there for it.
# Usage: headless_libraries.sh QUILLORA WINDOW_MODULE
set -euo pipefail
game=$1 module=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# What a headless run may link: the C and C++ runtimes, zlib, physics and glTF.
allowed='^(linux-vdso|ld-linux-x86-64|libc|libm|libstdc\+\+|libgcc_s|libz|libBullet[A-Za-z]*|libLinearMath|libbox2d|libtinygltf|libstb)\.so'
extra=$(ldd "$game" | awk '{print $1}' | sed 's|.*/||' | grep -Ev "$allowed" || true)
[ -z "$extra" ] || { echo "$game links libraries a headless run has no use for:"; echo "$extra"; exit 1; }

LD_DEBUG=files "$game" --headless --frames 1 --prefs "$scratch/p.json" >/dev/null 2>"$scratch/trace"
grep -q "file=libc.so" "$scratch/trace" || { echo "no loader trace (LD_DEBUG=files)"; exit 1; }
if grep -E "file=[^ ]*(quillora_window|libSDL2|libGL|libEGL|libpulse|libasound)" "$scratch/trace"; then
  echo "a headless run mapped the files above"
  exit 1
fi

# The module's undefined symbols: from the executable or from the libraries it links.
nm -D --defined-only "$game" | awk '{print $3}' >"$scratch/have"
for lib in $(ldd "$module" | awk '$2 == "=>" && $3 ~ /^\// {print $3}'); do
  nm -D --defined-only "$lib" | awk '{print $3}' | sed 's/@.*//'
done >>"$scratch/have"
sort -u -o "$scratch/have" "$scratch/have"
nm -D --undefined-only "$module" | awk '$1 == "U" {print $2}' | sed 's/@.*//' | sort -u >"$scratch/need"
missing=$(comm -23 "$scratch/need" "$scratch/have")
[ -z "$missing" ] || { echo "the window module needs symbols nothing defines:"; c++filt <<<"$missing"; exit 1; }
echo "headless run maps $(grep -c 'file=.*\[0\];  needed' "$scratch/trace" || true) libraries; the module resolves"
