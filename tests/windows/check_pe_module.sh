#!/usr/bin/env bash
# check_pe_module.sh OBJDUMP MODULE FORMAT ENTRY IMPORTS... - reads a Windows
# Orrin.gau's headers: the right machine, a DLL, exactly the two undecorated
# exports, the entry point at the symbol ENTRY, no static constructor or
# destructor (no C runtime would run them), and exactly the imports named,
# each written DLL!Function (DLL names compared without regard to case).
set -u
objdump=$1 module=$2 format=$3 entry=$4
shift 4
[ -f "$module" ] || { echo "missing $module"; exit 1; }
headers=$("$objdump" -p "$module") || exit 1
symbols=$("$objdump" -t "$module") || exit 1
failed=0
grep -q "file format $format" <<<"$("$objdump" -f "$module")" || { echo "not $format"; failed=1; }
grep -q "DLL" <<<"$headers" || { echo "not a DLL"; failed=1; }
exports=$(awk '/\[Ordinal\/Name Pointer\] Table/{t=1;next} t&&/^[ \t]*\[/{print $NF} t&&/^$/{t=0}' <<<"$headers" | sort | tr '\n' ' ')
if [ "$exports" != "ImportTable Linkage " ]; then echo "exports: '$exports'"; failed=1; fi

# The entry point's address, against the symbol's place in .text.
symbol_value() { awk -v name="$1" '$NF == name {print $(NF-1); exit}' <<<"$symbols"; }
entry_rva=$(awk '/^AddressOfEntryPoint/{print $2}' <<<"$headers")
image_base=$(awk '/^ImageBase/{print $2}' <<<"$headers")
text_vma=$("$objdump" -h "$module" | awk '$2 == ".text" {print $4}')
entry_symbol=$(symbol_value "$entry")
if [ -z "$entry_symbol" ] ||
   (( 16#$entry_rva != 16#$text_vma - 16#$image_base + entry_symbol )); then
  echo "entry point 0x$entry_rva is not $entry"
  failed=1
fi

# The linker brackets the constructor and destructor lists with a -1 and a 0
# pointer: an empty list is exactly those two.
pointer_bytes=$([ "$format" = pei-i386 ] && echo 4 || echo 8)
empty_list="$(printf 'ff%.0s' $(seq "$pointer_bytes"))$(printf '00%.0s' $(seq "$pointer_bytes"))"
for list in CTOR DTOR; do
  offset=$(symbol_value "___${list}_LIST__")
  words=""
  if [ -n "$offset" ]; then
    start=$((16#$text_vma + offset))
    words=$("$objdump" -s -j .text --start-address=$start --stop-address=$((start + 2 * pointer_bytes)) "$module" |
            awk '/^ [0-9a-f]+ /{for (i = 2; i <= 5 && $i ~ /^[0-9a-f]+$/; ++i) printf "%s", $i}')
  fi
  [ "$words" = "$empty_list" ] || { echo "static ${list,,}s: the list reads '$words'"; failed=1; }
done

imports=$(awk '/DLL Name:/{dll=$3; t=1; next} t&&/Member-Name/{next} t&&NF>=3{print tolower(dll) "!" $3} t&&/^$/{t=0}' <<<"$headers" | sort | tr '\n' ' ')
expected=$(for i in "$@"; do dll=${i%%!*}; echo "${dll,,}!${i#*!}"; done | sort | tr '\n' ' ')
if [ "$imports" != "$expected" ]; then
  echo "imports: '$imports', expected '$expected'"
  failed=1
fi
[ $failed -eq 0 ] && echo "$module: DLL, entry $entry, exports $exports, imports $imports"
exit $failed
