#!/usr/bin/env bash
# trimset_under_wine.sh CASE WINE64 TRIMSET_EXE SAMPLE_AIRCRAFT PREFIX
#
# Runs Trimset.exe under wine64 on a virtual X display of its own and drives
# it with xdotool as a pilot would: clicks, keys typed one at a time, message
# boxes confirmed. The program is copied into a scratch copy of the sample
# aircraft, in a folder named with a blank and a non-ASCII letter, and started
# there without an argument (or, in one case, from another folder with the
# aircraft folder as its argument). Afterwards every file of that folder is compared
# byte for byte with what the case expects (a second copy of the sample,
# edited by the case), so a file changed that should not be, a file left
# behind or a file missing fails the case as surely as a wrong weight.
#
# Cases: typing, kilograms, reset, read_only, no_pictures, large_fonts, cg_line,
# not_aircraft; "prefix" only makes the wine prefix.
set -euo pipefail

if [[ -z ${TRIMSET_XVFB:-} ]]; then
  export TRIMSET_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

case_name=$1 wine=$2 exe=$3 sample=$4 prefix=$(realpath -m "$5")
# Wine's message-box trace is how the case reads the texts it is shown.
# Arguments pass to wine in UTF-8, whatever the caller's locale.
export LC_ALL=C.UTF-8
export WINEPREFIX=$prefix WINEDEBUG=-all,trace+msgbox WINEDLLOVERRIDES="mscoree,mshtml="
wineserver=$(dirname "$wine")/wineserver

# A prefix is made once and marked ready only when wine has finished making
# it; one left half made (a run stopped while wine set it up) is made anew.
# Its windows are not handed to a window manager (there is none on the
# virtual display), so wine moves a window itself when it is dragged.
ready_mark=$prefix/.trimset-ready-unmanaged
if [[ ! -f $ready_mark ]]; then
  rm -rf "$prefix"
  "$wine" wineboot.exe --init >/dev/null 2>&1
  "$wine" reg.exe add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  "$wineserver" -w
  touch "$ready_mark"
fi

scratch=$(mktemp -d)
folder="$scratch/Dorvan ä 580"
expected="$scratch/expected"
wine_log="$scratch/wine.log"
trimset_pid=
screen_dpi_changed=

# The logical resolution of wine's display for programs started from now on.
set_screen_dpi() {
  "$wine" reg.exe add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    >/dev/null 2>&1
}

cleanup() {
  set +e
  [[ -n $trimset_pid ]] && kill "$trimset_pid" 2>/dev/null
  [[ -n $screen_dpi_changed ]] && set_screen_dpi 96
  "$wineserver" -k 2>/dev/null
  chmod -R u+w "$scratch"
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "FAIL ($case_name): $*" >&2
  [[ -f $wine_log ]] && grep -v 'trace:msgbox' "$wine_log" | tail -n 20 >&2
  exit 1
}

# The window's controls, in pixels from the window's top left corner.
declare -A at=(
  [txt_Pilot]="402 296" [txt_Pax1]="402 326" [txt_Pax2]="402 356" [txt_Pax3]="402 386"
  [txt_Baggage]="402 416"
  [chk_Weight]="256 265"
  [opt_VC_Low]="500 288" [opt_Air_Spin]="500 390" [opt_Model_NoPants]="500 469"
  [btn_Reset]="115 235" [btn_Save]="115 305" [btn_Exit]="115 375" [btn_Close]="785 19"
)

# Painted areas of the window, x y width height from its top left corner: the
# CG line, the envelope's plot and the line that names a folder which is no
# aircraft's.
declare -A area=([lbl_CG]="238 500 222 17" [cg_plot]="68 432 144 128"
  [lbl_Folder]="16 430 198 152")

# How many pixels of the area $1 have the colour $2 (RRGGBB) on the screen now.
count_pixels() {
  local x y w h
  read -r x y w h <<<"${area[$1]}"
  import -window root -crop "${w}x${h}+$((form_x + x))+$((form_y + y))" +repage -depth 8 txt:- \
    2>/dev/null | grep -ci "#$2" || true
}

# Waits (at most 10 s) until the area $1 shows (with "none": no longer
# shows) a pixel of the colour $2.
wait_pixels() {
  local area_name=$1 colour=$2 absent=${3:-} deadline=$((SECONDS + 10)) count
  while :; do
    count=$(count_pixels "$area_name" "$colour")
    if [[ -z $absent ]]; then ((count > 0)) && return 0; else ((count == 0)) && return 0; fi
    ((SECONDS < deadline)) || fail "$area_name: $count pixels of #$colour"
    sleep 0.05
  done
}

# Waits (at most 30 s) for a visible top-level window whose caption is $1
# and prints its id.
wait_window() {
  local id
  id=$(timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) ||
    fail "no window \"$1\""
  [[ -n $id ]] || fail "no window \"$1\""
  echo "$id"
}

# Waits (at most 30 s) until no visible window has the caption $1.
wait_gone() {
  local deadline=$((SECONDS + 30))
  while xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "window \"$1\" stays open"
    sleep 0.1
  done
}

# Starts Trimset.exe in the aircraft folder without an argument, as pilots
# run it; with "elsewhere", from another folder with the aircraft folder as
# its argument.
start_trimset() {
  if [[ ${1:-} == elsewhere ]]; then
    mkdir -p "$scratch/bin"
    mv "$folder/Trimset.exe" "$scratch/bin/Trimset.exe"
    rm "$expected/Trimset.exe"
    local argument
    argument=$("$wine" winepath.exe -w "$folder" 2>/dev/null | tr -d '\r')
    (cd "$scratch/bin" && exec "$wine" ./Trimset.exe "$argument" 2>>"$wine_log") &
  else
    (cd "$folder" && exec "$wine" ./Trimset.exe 2>>"$wine_log") &
  fi
  trimset_pid=$!
  form=$(wait_window "Configuration Manager for Q580T Fennick")
  window_place
}

window_place() {
  eval "$(xdotool getwindowgeometry --shell "$form")"
  form_x=$X form_y=$Y
}

# Drags the window's surface from (x, y) by (dx, dy), in small steps, with
# the mouse button $1 held.
drag_surface() {
  local button=$1 x=$2 y=$3 dx=$4 dy=$5 step
  xdotool mousemove --sync $((form_x + x)) $((form_y + y)) mousedown "$button"
  for step in 1 2 3 4 5; do
    sleep 0.1
    xdotool mousemove --sync $((form_x + x + dx * step / 5)) $((form_y + y + dy * step / 5))
  done
  xdotool mouseup "$button"
}

click() {
  local x y
  read -r x y <<<"${at[$1]}"
  xdotool mousemove --sync $((form_x + x)) $((form_y + y)) click 1
}

# Presses the button $1, slides off it with the button held and lets go
# there: that is no click, so no message box may follow (awaited 2 s).
press_and_slide_off() {
  local x y
  read -r x y <<<"${at[$1]}"
  xdotool mousemove --sync $((form_x + x)) $((form_y + y)) mousedown 1
  xdotool mousemove --sync $((form_x + x)) $((form_y + y + 70)) mouseup 1
  if timeout 2 xdotool search --sync --onlyvisible --name "^Tune-o-Rama\$" >/dev/null 2>&1; then
    fail "releasing the mouse off $1 clicked it"
  fi
}

# Every message box of the run was one the case confirmed: $1 of them.
expect_messages() {
  local shown
  shown=$(grep -c 'MSGBOX_OnInit' "$wine_log" || true)
  [[ $shown == "$1" ]] || fail "$shown message boxes shown, $1 expected"
}

# Replaces a weight box's text, one key at a time, and finishes the entry
# with the key $3 (Tab unless given).
type_weight() {
  click "$1"
  xdotool key End shift+Home
  xdotool type --delay 80 -- "$2"
  xdotool key "${3:-Tab}"
}

# Confirms the message box captioned $1 with its OK button and prints its
# text as wine traced it when the box was made (line breaks written \n).
confirm_message() {
  local box
  box=$(wait_window "$1")
  eval "$(xdotool getwindowgeometry --shell "$box")"
  xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT - 22)) click 1
  wait_gone "$1"
  grep 'MSGBOX_OnInit' "$wine_log" | tail -n 1 | sed 's/^.*MSGBOX_OnInit L"//; s/"$//'
}

# Ends the program with its Exit button (or the button $1), which saves
# nothing.
exit_trimset() {
  click "${1:-btn_Exit}"
  local deadline=$((SECONDS + 30))
  while kill -0 "$trimset_pid" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "Trimset did not end"
    sleep 0.1
  done
  trimset_pid=
}

saved_message="Configuration Manager Options have been saved."

# Expected files -------------------------------------------------------------

# Station line N of the expected Aircraft.cfg gets VALUE.
expect_station() {
  sed -i "s/^station_load\.$1=.*\r\$/station_load.$1=$2\r/" "$expected/Aircraft.cfg"
}

# The expected Panel.cfg: the panel variant $1 with the program's section.
expect_panel() {
  {
    cat "$expected/Panel/PanelOptions/$1"
    printf '\r\n[ConfigurationManager]\r\nUseKilograms=%s\r\nUseSpinnable=%s\r\n' "$2" "$3"
  } >"$expected/Panel/Panel.cfg"
}

expect_model() {
  sed -i "s/^normal=.*\r\$/normal=$1\r/" "$expected/Model/Model.cfg"
}

pilot_line() { echo "$1, 0, -1.5, -1, Pilot"; }
pax1_line() { echo "$1, 0, 1.5, -1, co-pilot"; }
baggage_line() { echo "$1, -4.2, 0, -1  baggage"; }

# Cases ----------------------------------------------------------------------

# A decimal point or a minus sign typed key by key is kept until the entry
# ends; then the weight is rounded (halves to even) and clamped.
case_typing() {
  start_trimset
  type_weight txt_Pilot 96.5 Return
  type_weight txt_Pax1 -8
  type_weight txt_Pax2 12.5
  # The last entry is still open when Save is pressed: Save finishes it.
  click txt_Baggage
  xdotool key End shift+Home
  xdotool type --delay 80 41.5
  # A press on Save released off the button saves nothing.
  press_and_slide_off btn_Save
  click btn_Save
  [[ $(confirm_message Tune-o-Rama) == "$saved_message" ]] || fail "no saved message"
  exit_trimset
  expect_messages 1
  expect_station 0 "$(pilot_line 96)"
  expect_station 1 "$(pax1_line 0)"
  expect_station 2 "12, -2.2, -1, -1, passenger"
  expect_station 4 "$(baggage_line 42)"
}

case_kilograms() {
  start_trimset
  click chk_Weight
  # 80 kg is 176.368 lbs, written as the whole pounds; 35 kg of baggage is
  # 77.161 lbs, over the limit, so the box keeps 34 kg, 74.9564 lbs.
  type_weight txt_Pilot 80
  type_weight txt_Baggage 35
  click opt_VC_Low
  click opt_Air_Spin
  click opt_Model_NoPants
  click btn_Save
  [[ $(confirm_message Tune-o-Rama) == "$saved_message" ]] || fail "no saved message"
  exit_trimset
  expect_messages 1
  expect_station 0 "$(pilot_line 176)"
  expect_station 4 "$(baggage_line 75)"
  expect_panel panel_low_res.cfg 1 1
  cp "$expected/Panel/PanelOptions/U4_Dorvan_580_1.air" "$expected/U4_Dorvan_580.air"
  expect_model U4_Dorvan_580
}

case_reset() {
  start_trimset elsewhere
  # The window is dragged by its surface with the left button only: the
  # right-button drag up and left must leave it where it is.
  local start_x=$form_x start_y=$form_y
  drag_surface 3 600 570 -150 -120
  drag_surface 1 600 570 60 40
  local deadline=$((SECONDS + 10))
  until window_place && ((form_x != start_x)); do
    ((SECONDS < deadline)) || fail "dragging the window did not move it"
    sleep 0.1
  done
  ((form_x > start_x && form_y > start_y)) ||
    fail "the window went from $start_x,$start_y to $form_x,$form_y"
  # Choices made but not saved; Reset puts back every default and writes it.
  click chk_Weight
  click opt_VC_Low
  click opt_Air_Spin
  click btn_Reset
  [[ $(confirm_message Tune-o-Rama) == "$saved_message" ]] || fail "no saved message"
  exit_trimset
  expect_messages 1
  expect_station 0 "$(pilot_line 180)"
  expect_station 1 "$(pax1_line 180)"
  expect_station 4 "$(baggage_line 0)"
  expect_model U4_Dorvan_580
}

case_read_only() {
  chmod a-w "$folder/Aircraft.cfg"
  start_trimset
  type_weight txt_Pilot 190
  click btn_Save
  local message
  message=$(confirm_message Tune-o-Rama)
  [[ $message != "$saved_message" ]] || fail "a refused file was reported as saved"
  grep -q 'Aircraft\.cfg' <<<"$message" || fail "the message does not name Aircraft.cfg: $message"
  grep -q 'read-only' <<<"$message" || fail "the message does not say why: $message"
  exit_trimset
  expect_messages 1
  chmod u+w "$folder/Aircraft.cfg"
}

case_no_pictures() {
  rm -r "$folder/Media" "$expected/Media"
  start_trimset
  local message
  message=$(confirm_message Trimset)
  grep -q 'Main_BG\.bmp' <<<"$message" || fail "the missing pictures are not named: $message"
  grep -q 'btn_save\.bmp' <<<"$message" || fail "the missing pictures are not named: $message"
  type_weight txt_Pax1 150
  click btn_Save
  [[ $(confirm_message Tune-o-Rama) == "$saved_message" ]] || fail "no saved message"
  # Changes after the save are lost on closing: nothing is written then.
  type_weight txt_Pax1 210
  click opt_Air_Spin
  exit_trimset btn_Close
  expect_messages 2
  expect_station 1 "$(pax1_line 150)"
}

# The CG line and the envelope's dot are green for the sample's own loads.
# Loaded aft of the limit within the weight limit, the dot turns red and the
# line red and blinking; leaving without saving writes nothing.
case_cg_line() {
  start_trimset
  wait_pixels lbl_CG 008000
  wait_pixels cg_plot 008000
  type_weight txt_Pilot 120
  type_weight txt_Pax1 0
  type_weight txt_Pax2 150
  type_weight txt_Pax3 150
  type_weight txt_Baggage 44
  wait_pixels cg_plot FF0000
  wait_pixels cg_plot 008000 none
  wait_pixels lbl_CG FF0000
  wait_pixels lbl_CG FF0000 none
  wait_pixels lbl_CG FF0000
  exit_trimset
  expect_messages 0
}

# Started in a folder without Aircraft.cfg, as in an unzipped archive: the
# window says so in red on its face, and neither Save nor Reset writes a file
# there; the message names the reason.
case_not_aircraft() {
  rm "$folder/Aircraft.cfg" "$expected/Aircraft.cfg"
  start_trimset
  wait_pixels lbl_Folder FF0000
  wait_pixels cg_plot 008000 none
  type_weight txt_Pilot 190
  local command message
  for command in btn_Save btn_Reset; do
    click "$command"
    message=$(confirm_message Tune-o-Rama)
    [[ $message != "$saved_message" ]] || fail "$command reported a save in a folder without Aircraft.cfg"
    grep -q 'Aircraft\.cfg' <<<"$message" || fail "the message does not name Aircraft.cfg: $message"
    grep -q 'does not exist' <<<"$message" || fail "the message does not say why: $message"
  done
  exit_trimset
  expect_messages 2
}

# On a large-font display (120 dpi) the window keeps its 800 x 600 pixels and
# every control its place on the background.
case_large_fonts() {
  screen_dpi_changed=1
  set_screen_dpi 120
  start_trimset
  eval "$(xdotool getwindowgeometry --shell "$form")"
  [[ ${WIDTH}x$HEIGHT == 800x600 ]] || fail "the window measures ${WIDTH}x$HEIGHT"
  type_weight txt_Pilot 150
  click opt_Air_Spin
  click btn_Save
  [[ $(confirm_message Tune-o-Rama) == "$saved_message" ]] || fail "no saved message"
  exit_trimset
  expect_messages 1
  expect_station 0 "$(pilot_line 150)"
  cp "$expected/Panel/PanelOptions/U4_Dorvan_580_1.air" "$expected/U4_Dorvan_580.air"
  expect_panel panel_hi_res.cfg 0 1
}

# Run ------------------------------------------------------------------------

[[ $case_name != prefix ]] || exit 0

cp -r "$sample" "$folder"
cp -r "$sample" "$expected"
cp "$exe" "$folder/Trimset.exe"
cp "$exe" "$expected/Trimset.exe"

declare -F "case_$case_name" >/dev/null || fail "no such case"
"case_$case_name"

diff -r "$expected" "$folder" || fail "the aircraft folder differs from what was expected"
echo "ok ($case_name)"
