#!/usr/bin/env bash
# windows_tree_inputs.sh NINJA TREE STAMP - run after a Windows tree is built.
# Writes STAMP.d, a depfile naming every file outside TREE that the tree was
# built from: the sources and CMake files its build.ninja names, the headers
# its compiler reported, and the folders of the sources and headers (a file
# added to one of them changes the folder). Then touches STAMP. The Linux
# tree builds the Windows tree again when one of them is newer than STAMP.
set -euo pipefail
ninja=$1 tree=$(realpath "$2") stamp=$3

cd "$tree"
mapfile -t named < <("$ninja" -t inputs all build.ninja)
mapfile -t compiled < <("$ninja" -t deps | sed -n 's/^    //p' | sort -u)

# Paths in the tree's files are relative to the tree.
absolute() {
  local paths=()
  for file in "$@"; do
    [[ $file == /* ]] && paths+=("$file") || paths+=("$tree/$file")
  done
  ((${#paths[@]} == 0)) || realpath -m -- "${paths[@]}"
}
mapfile -t compiled < <(absolute "${compiled[@]}" | sort -u)

{
  printf '%s:' "$stamp"
  {
    absolute "${named[@]}"
    printf '%s\n' "${compiled[@]}"
    ((${#compiled[@]} == 0)) || dirname -- "${compiled[@]}"
  } | sort -u | while IFS= read -r file; do
    [[ $file == "$tree"/* || ! -e $file ]] || printf ' \\\n  %s' "${file// /\\ }"
  done
  printf '\n'
} >"$stamp.d"
touch "$stamp"
