#!/bin/sh
# loadsheet_exit_status.sh CASE TRIMSET SAMPLE_AIRCRAFT
# Runs `trimset --loadsheet` on a scratch copy of the sample aircraft and
# checks its exit status and what it prints:
#   sample      the sample's own loads, within the limits: 0
#   aft         a legal weight with the rear seats and baggage full: 1
#   unreadable  a folder without Aircraft.cfg: 2
# No window may open: the program runs without a display and must not need one.
set -u
case_name=$1 trimset=$2 sample=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL ($case_name): $*"; exit 1; }

cp -r "$sample" "$scratch/aircraft"
folder=$scratch/aircraft
case $case_name in
sample) expected=0 ;;
aft)
    expected=1
    sed -i -e 's/^station_load\.0=[0-9]*,/station_load.0=120,/' \
        -e 's/^station_load\.1=[0-9]*,/station_load.1=0,/' \
        -e 's/^station_load\.2=[0-9]*,/station_load.2=150,/' \
        -e 's/^station_load\.3=[0-9]*,/station_load.3=150,/' \
        -e 's/^station_load\.4=[0-9]*,/station_load.4=44,/' "$folder/Aircraft.cfg" ;;
unreadable) expected=2; rm "$folder/Aircraft.cfg" ;;
*) fail "unknown case" ;;
esac

unset DISPLAY WAYLAND_DISPLAY
"$trimset" --loadsheet "$folder" > "$scratch/text" 2> "$scratch/text.err"
text_status=$?
"$trimset" --loadsheet --json "$folder" > "$scratch/json" 2> "$scratch/json.err"
json_status=$?
[ "$text_status" -eq "$expected" ] || fail "text exit status $text_status, expected $expected"
[ "$json_status" -eq "$expected" ] || fail "json exit status $json_status, expected $expected"

case $case_name in
sample)
    grep -q '^Verdict: within limits' "$scratch/text" || fail "no verdict in: $(cat "$scratch/text")"
    grep -q '"within_weight": true, "within_cg": true' "$scratch/json" || fail "$(cat "$scratch/json")" ;;
aft)
    grep -q '^Verdict: outside limits (CG aft of the aft limit' "$scratch/text" || fail "$(cat "$scratch/text")"
    grep -q '"within_weight": true, "within_cg": false' "$scratch/json" || fail "$(cat "$scratch/json")" ;;
unreadable)
    [ ! -s "$scratch/text" ] || fail "printed a sheet for an unreadable folder"
    grep -q 'Aircraft.cfg could not be read' "$scratch/text.err" || fail "$(cat "$scratch/text.err")" ;;
esac
echo "ok ($case_name)"
