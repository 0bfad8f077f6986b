#!/usr/bin/env bash
# display_face_under_wine.sh WINE64 PREFIX DISPLAY_FACE_GDI_EXE HOST_DRAWINGS TABLE FONT
#
# Draws the table's display texts with the panel host (host_drawings) and
# then with Windows' own text drawing under wine64 from the font file FONT
# (display_face_gdi.exe), which compares the two.
set -euo pipefail
wine=$1 prefix=$(realpath -m "$2") gdi_exe=$3 host_drawings=$4 table=$5 font=$6

[[ -f $font ]] || { echo "FAIL: no font file $font" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$host_drawings" "$table" "$scratch"

# Windows paths of Linux files: drive Z: is the root.
windows_path() { printf 'Z:%s' "$(realpath "$1" | tr / '\\')"; }

mkdir -p "$prefix"
export LC_ALL=C.UTF-8 WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
"$wine" "$gdi_exe" "$(windows_path "$font")" "$(windows_path "$table")" "$(windows_path "$scratch")"
