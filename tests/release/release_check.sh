#!/usr/bin/env bash
# release_check.sh CASE ARCHIVE SAMPLE_AIRCRAFT BUILD_DIR SOURCE_DIR
#
# The release archive used as a pilot uses it: unzipped over a scratch copy
# of the sample aircraft, in a folder whose name has a blank and a non-ASCII
# letter, and every part used from there.
#   files    the archive holds exactly the files its SHA256SUMS.txt lists
#            (directories aside) and their checksums hold; nothing of the
#            aircraft maker's is in it; its pictures are Trimset's; its
#            README has CRLF line endings and names the version and the
#            simulator's Aircraft\ folder; the module and both programs carry
#            the version
#   render   the panel drawn from the unzipped Orrin.gau equals the panel
#            drawn from the build's, and no gauge line is reported unusable
#   trimset  the unzipped Trimset.exe, started in the aircraft folder without
#            an argument under wine64, saves a typed pilot weight
#   font     Windows' text drawing finds and draws the unzipped font
set -euo pipefail
case_name=$1 archive=$2 sample=$3 build=$4 source=$5
export LC_ALL=C.UTF-8

fail() {
  echo "FAIL ($case_name): $*" >&2
  exit 1
}

[[ -f $archive ]] || fail "no archive $archive"
scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
simulator="$scratch/Flight Sim ä"
aircraft="$simulator/U4_Dorvan_580"
mkdir -p "$simulator"
cp -r "$sample" "$aircraft"
unzip -q -o "$archive" -d "$simulator"

case $case_name in
  files)
    version=$(basename "$archive" .zip)
    version=${version#Orrin-}
    unzip -Z1 "$archive" | grep -v '/$' | LC_ALL=C sort >"$scratch/listed"
    { cut -c67- "$simulator/SHA256SUMS.txt"; echo SHA256SUMS.txt; } | LC_ALL=C sort >"$scratch/summed"
    diff "$scratch/summed" "$scratch/listed" ||
      fail "the archive's files are not the ones SHA256SUMS.txt lists"
    (cd "$simulator" && sha256sum --quiet -c SHA256SUMS.txt) || fail "the checksums do not hold"
    # What belongs to the aircraft's maker, or that a pilot may have edited.
    ! grep -Ei '(^|/)(Aircraft\.cfg|Model\.cfg|[^/]*\.air)$' "$scratch/listed" ||
      fail "the archive holds the aircraft maker's files above"
    diff <(ls "$source/sample_aircraft/Media" | LC_ALL=C sort) \
      <(sed -n 's#^U4_Dorvan_580/Media/##p' "$scratch/listed") ||
      fail "the archive's pictures are not Trimset's"
    lines=$(wc -l <"$simulator/README.txt")
    crlf=$(grep -c $'\r$' "$simulator/README.txt" || true)
    ((lines > 0 && lines == crlf)) || fail "README.txt: $crlf of $lines lines end in CRLF"
    grep -qF 'Aircraft\U4_Dorvan_580\' "$simulator/README.txt" ||
      fail "README.txt does not name the simulator's Aircraft\\U4_Dorvan_580\\ folder"
    grep -q "^Orrin $version " "$simulator/README.txt" && grep -q "^Version $version\." \
      "$simulator/README.txt" || fail "README.txt does not name the version $version"
    # The module and both programs say what they are in their version resource.
    for file in "$aircraft/Panel/Orrin.gau" "$aircraft/Trimset.exe" \
      "$simulator/Trimset for 32-bit Windows/Trimset.exe"; do
      resource=$(strings -el "$file")
      [[ $(grep -A1 -x ProductVersion <<<"$resource" | tail -n 1) == "$version" &&
        $(grep -A1 -x ProductName <<<"$resource" | tail -n 1) == Orrin ]] ||
        fail "$file carries no version resource of Orrin $version"
    done
    ;;
  render)
    host=$build/bin/orrin-host
    "$host" --module "$aircraft/Panel/Orrin.gau" render --aircraft "$aircraft" \
      --script "$source/docs/panel_preview.script" --out "$scratch/unzipped.png" \
      >/dev/null 2>"$scratch/unzipped.err" || fail "render: $(cat "$scratch/unzipped.err")"
    ! grep '^orrin-host' "$scratch/unzipped.err" || fail "orrin-host reported the lines above"
    "$host" --module "$build/win32/Orrin.gau" render --aircraft "$sample" \
      --script "$source/docs/panel_preview.script" --out "$scratch/built.png" >/dev/null
    cmp -s "$scratch/unzipped.png" "$scratch/built.png" ||
      fail "the panel from the unzipped module differs from the build's"
    ;;
  trimset)
    # The Trimset cases' own driver, on the unzipped aircraft folder: it
    # copies the folder (Trimset.exe and Media included) into a folder of
    # its own and starts the program there without an argument.
    "$source/config_manager/tests/windows/trimset_under_wine.sh" typing "$6" "$aircraft/Trimset.exe" \
      "$aircraft" "$build/trimset-wineprefix"
    ;;
  font)
    "$source/tests/display_face/display_face_under_wine.sh" "$6" "$build/wineprefix" \
      "$build/win64/display_face_gdi.exe" "$7" "$source/tests/display_face/display_texts.txt" \
      "$simulator/Fonts/U4_Q580_A.ttf"
    ;;
  *)
    fail "no such case"
    ;;
esac
echo "ok ($case_name)"
