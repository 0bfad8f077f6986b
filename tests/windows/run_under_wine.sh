#!/usr/bin/env bash
# run_under_wine.sh WINE PREFIX PROGRAM ARGS... - runs a Windows program
# headless under wine64 with a prefix of its own.
set -u
wine=$1 prefix=$2
shift 2
mkdir -p "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
exec "$wine" "$@"
