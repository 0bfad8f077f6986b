#!/bin/sh
# command_line.sh CASE TRIMSET SAMPLE_AIRCRAFT VERSION
# Runs the built trimset on its command line, on a scratch copy of the sample
# aircraft, with no display at all (DISPLAY, WAYLAND_DISPLAY and
# QT_QPA_PLATFORM unset): nothing here may need a window.
#   sample                 the sample's own loads, within the limits: 0
#   aft                    a legal weight with the rear seats and baggage full: 1
#   no_aircraft_cfg        a folder without Aircraft.cfg: 2, nothing on stdout
#   no_empty_weight        Aircraft.cfg without empty_weight: 2, no verdict
#   no_max_gross_weight    Aircraft.cfg without max_gross_weight: 2, no verdict
#   other_max_gross_weight max_gross_weight 2550: judged against 2450, which
#                          the sheet says
#   no_cg                  no wing area: within the weight limit without a CG, 3
#   current_directory      --loadsheet without a folder reads the current one
#   help                   --help and --version answer with 0; an unknown
#                          option is bad usage, 2
set -u
case_name=$1 trimset=$2 sample=$3 version=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL ($case_name): $*"; exit 1; }
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

cp -r "$sample" "$scratch/aircraft"
folder=$scratch/aircraft
cfg=$folder/Aircraft.cfg
set_station() { sed -i "s/^station_load\.$1=[0-9]*,/station_load.$1=$2,/" "$cfg"; }

# Runs the load sheet as text and as JSON (arguments before the folder),
# expecting the exit status $1 from both.
load_sheet() {
  expected=$1
  shift
  "$trimset" --loadsheet "$@" > "$scratch/text" 2> "$scratch/text.err"
  text_status=$?
  "$trimset" --loadsheet --json "$@" > "$scratch/json" 2> "$scratch/json.err"
  json_status=$?
  [ "$text_status" -eq "$expected" ] || fail "text exit status $text_status, expected $expected: $(cat "$scratch/text" "$scratch/text.err")"
  [ "$json_status" -eq "$expected" ] || fail "json exit status $json_status, expected $expected: $(cat "$scratch/json" "$scratch/json.err")"
}
text_has() { grep -qF -- "$1" "$scratch/text" || fail "no \"$1\" in: $(cat "$scratch/text")"; }
json_has() { grep -qF -- "$1" "$scratch/json" || fail "no '$1' in: $(cat "$scratch/json")"; }

case $case_name in
sample)
  load_sheet 0 "$folder"
  text_has 'Verdict: within limits'
  json_has '"within_weight": true, "within_cg": true' ;;
aft)
  set_station 0 120; set_station 1 0; set_station 2 150; set_station 3 150; set_station 4 44
  load_sheet 1 "$folder"
  text_has 'Verdict: outside limits (CG aft of the aft limit'
  json_has '"within_weight": true, "within_cg": false' ;;
no_aircraft_cfg)
  rm "$cfg"
  load_sheet 2 "$folder"
  [ ! -s "$scratch/text" ] || fail "printed a sheet for a folder without Aircraft.cfg"
  grep -q 'Aircraft.cfg could not be read' "$scratch/text.err" || fail "$(cat "$scratch/text.err")" ;;
no_empty_weight | no_max_gross_weight)
  key=${case_name#no_}
  sed -i "/^$key *=/d" "$cfg"
  load_sheet 2 "$folder"
  text_has "Verdict: not available ([WEIGHT_AND_BALANCE] $key cannot be read from Aircraft.cfg)"
  text_has 'Total not available'
  json_has '"within_weight": null, "within_cg": null'
  json_has '"total_lbs": null' ;;
other_max_gross_weight)
  sed -i 's/^max_gross_weight *= *2450/max_gross_weight = 2550/' "$cfg"
  set_station 0 300; set_station 1 164; set_station 2 0; set_station 3 0; set_station 4 45
  load_sheet 1 "$folder"
  text_has 'maximum gross weight 2450.0 lbs: over the weight limit'
  text_has 'Note: Aircraft.cfg gives max_gross_weight 2550 lbs, which is not used: the limit is the load manager'"'"'s 2450 lbs'
  json_has '"max_gross_lbs": 2450,'
  json_has '"max_gross_note": "Aircraft.cfg gives max_gross_weight 2550 lbs' ;;
no_cg)
  sed -i '/^wing_area *=/d' "$cfg"
  load_sheet 3 "$folder"
  text_has 'Verdict: within the weight limit, CG not available (CG not available: [airplane_geometry] wing_area is missing'
  json_has '"within_weight": true, "within_cg": null' ;;
current_directory)
  "$trimset" --loadsheet "$folder" > "$scratch/named"
  (cd "$folder" && load_sheet 0) || exit 1
  cmp -s "$scratch/named" "$scratch/text" || fail "the current directory's sheet differs from the named folder's" ;;
help)
  "$trimset" --help > "$scratch/help" 2>&1
  status=$?
  [ "$status" -eq 0 ] || fail "--help: exit status $status: $(cat "$scratch/help")"
  for form in 'trimset [AIRCRAFT_DIR]' 'trimset --loadsheet [--json] [AIRCRAFT_DIR]' \
    'trimset --help | --version' '3  within the weight limit, but the CG is not available'; do
    grep -qF -- "$form" "$scratch/help" || fail "--help does not list '$form': $(cat "$scratch/help")"
  done
  [ "$("$trimset" --version)" = "trimset $version" ] || fail "--version: $("$trimset" --version 2>&1)"
  "$trimset" --frobnicate > "$scratch/usage" 2>&1
  status=$?
  [ "$status" -eq 2 ] || fail "an unknown option: exit status $status"
  grep -q 'unknown option --frobnicate' "$scratch/usage" || fail "$(cat "$scratch/usage")" ;;
*) fail "unknown case" ;;
esac
echo "ok ($case_name)"
