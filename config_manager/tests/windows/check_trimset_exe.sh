#!/usr/bin/env bash
# check_trimset_exe.sh OBJDUMP EXE FORMAT - reads a Trimset.exe's headers: the
# right machine, a Windows GUI program, and exactly the system DLLs it is
# meant to import (so that a MinGW runtime DLL or a stray dependency that a
# pilot's machine lacks fails the build's tests).
set -u
objdump=$1 exe=$2 format=$3
expected="comctl32.dll gdi32.dll kernel32.dll msvcrt.dll user32.dll "
[ -f "$exe" ] || { echo "missing $exe"; exit 1; }
headers=$("$objdump" -p "$exe") || exit 1
failed=0
grep -q "file format $format" <<<"$("$objdump" -f "$exe")" || { echo "not $format"; failed=1; }
grep -Eq "^Subsystem[[:space:]]+0*2[[:space:]]" <<<"$headers" || { echo "not a Windows GUI program"; failed=1; }
dlls=$(awk '/DLL Name:/{print tolower($3)}' <<<"$headers" | sort -u | tr '\n' ' ')
[ "$dlls" = "$expected" ] || { echo "imports '$dlls', expected '$expected'"; failed=1; }
[ $failed -eq 0 ] && echo "$exe: $format GUI program, imports $dlls"
exit $failed
