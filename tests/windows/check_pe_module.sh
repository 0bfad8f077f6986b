#!/usr/bin/env bash
# check_pe_module.sh OBJDUMP MODULE FORMAT - reads a Windows Orrin.gau's
# headers: the right machine, a DLL, exactly the two undecorated exports,
# and no import of a MinGW runtime DLL.
set -u
objdump=$1 module=$2 format=$3
[ -f "$module" ] || { echo "missing $module"; exit 1; }
headers=$("$objdump" -p "$module") || exit 1
failed=0
grep -q "file format $format" <<<"$("$objdump" -f "$module")" || { echo "not $format"; failed=1; }
grep -q "DLL" <<<"$headers" || { echo "not a DLL"; failed=1; }
exports=$(awk '/\[Ordinal\/Name Pointer\] Table/{t=1;next} t&&/^[ \t]*\[/{print $NF} t&&/^$/{t=0}' <<<"$headers" | sort | tr '\n' ' ')
if [ "$exports" != "ImportTable Linkage " ]; then echo "exports: '$exports'"; failed=1; fi
dlls=$(awk '/DLL Name:/{print tolower($3)}' <<<"$headers" | sort -u | tr '\n' ' ')
for dll in $dlls; do
  case $dll in
    kernel32.dll|msvcrt.dll|api-ms-win-*) ;;
    *) echo "imports $dll"; failed=1 ;;
  esac
done
[ $failed -eq 0 ] && echo "$module: DLL, exports $exports, imports $dlls"
exit $failed
