#!/usr/bin/env bash
# flightgear_live_test.sh ORRIN_HOST - the link against a real FlightGear:
# starts a virtual display, a D-Bus session and fgfs with the c172p in the air
# near KSFO, then drives orrin-host run --flightgear and reads FlightGear's own
# properties back through its property interface:
#   - the airspeed, altitude and heading tokens agree with FlightGear's
#     instruments within one display digit;
#   - a click on COM 1's transfer button swaps FlightGear's COM 1;
#   - NAV 1 tuned by clicks to the ILS of KSFO 28R (111.70) tunes FlightGear's
#     NAV 1, and the course indicator's tokens follow its live needle;
#   - a click on the altimeter's baro knob changes FlightGear's setting.
# Every wait is bounded and says what it waits for, all of them together by
# the test's budget ($ORRIN_LIVE_MINUTES, 40 by default, less when
# $ORRIN_LIVE_DEADLINE comes sooner); every process
# started here runs in a process group of its own and is ended by its id,
# also on failure or interruption. No check depends on time.
# Exit status: 0 passed, 1 a check failed, 75 FlightGear itself stopped
# answering on its property interface (nothing of ours was judged then: a
# caller may start it afresh once).
set -euo pipefail
host=$(realpath "$1")
port=${ORRIN_LIVE_PORT:-5610}
props=$((port + 1))
budget_s=$(( ${ORRIN_LIVE_MINUTES:-40} * 60 ))
# A run that must end by a time (CI's, as seconds since 1970) keeps to it.
if [[ -n ${ORRIN_LIVE_DEADLINE:-} ]]; then
  left_s=$(( ORRIN_LIVE_DEADLINE - $(date +%s) ))
  ((left_s < budget_s)) && budget_s=$left_s
fi
work=$(mktemp -d)
started=()

# Ends the process group $1 started here: asked first, then, after 20 s,
# told; the group's leader is reaped.
stop_group() {
  local group=$1 i
  kill -TERM -- "-$group" 2>/dev/null || true
  for ((i = 0; i < 20; i++)); do
    ps -e -o pgid=,stat= | awk -v g="$group" '$1 == g && $2 !~ /^Z/ { found = 1 } END { exit !found }' ||
      break
    sleep 1
  done
  if ((i == 20)); then
    echo "flightgear live: process group $group still running after 20 s; killing it" >&2
    kill -KILL -- "-$group" 2>/dev/null || true
  fi
  wait "$group" 2>/dev/null || true
}

finish() {
  local status=$?
  local pid
  if ((status == 1)) && [[ -e $work/silent ]]; then
    echo "flightgear live: FlightGear stopped answering on its property interface ($(cat "$work/silent"))" >&2
    status=75
  fi
  for pid in "${started[@]}"; do stop_group "$pid"; done
  if ((status != 0)) && [[ -f $work/fgfs.log ]]; then
    echo "--- the end of FlightGear's output:" >&2
    tail -n 20 "$work/fgfs.log" >&2
  fi
  rm -rf "$work"
  echo "flightgear live: took $SECONDS s"
  exit "$status"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP
trap 'exit 141' PIPE  # a program fed through a pipe that ended

say() { echo "flightgear live: $*"; }
fail() {
  if [[ -e $work/silent ]]; then
    echo "flightgear live: FlightGear stopped answering on its property interface ($(cat "$work/silent")); so: $*" >&2
    exit 75
  fi
  echo "flightgear live: FAILED: $*" >&2
  exit 1
}

fgfs=$(command -v fgfs || true)
[[ -n $fgfs ]] || fgfs=/usr/games/fgfs
[[ -x $fgfs ]] || fail "no fgfs (install Debian's flightgear)"

# ---- FlightGear's property interface ------------------------------------------------
# One property's value, read afresh over a new connection (FlightGear answers
# a command once a frame, which can take a while on a busy machine). No answer
# at all within two minutes is FlightGear's own fault, marked for fail().
fg_get() {
  local reply=""
  exec 3<>"/dev/tcp/127.0.0.1/$props" || return 1
  printf 'data\r\nget %s\r\n' "$1" >&3
  IFS= read -r -t 120 reply <&3 || echo "no answer within 120 s to get $1" >"$work/silent"
  exec 3>&- 3<&-
  printf '%s' "${reply%$'\r'}"
}

# waits up to $1 seconds (less when the test's budget ends sooner) for the
# shell condition $3, evaluated repeatedly, saying $2 is what it waits for.
wait_for() {
  local limit=$1 what=$2 condition=$3 start=$SECONDS
  local left=$((budget_s - SECONDS))
  ((left > 0)) || fail "the test's budget of $budget_s s ran out before $what"
  ((limit <= left)) || limit=$left
  say "waiting up to ${limit} s for $what"
  until eval "$condition"; do
    [[ ! -e $work/silent ]] || fail "$what could not be read"
    ((SECONDS - start < limit)) || fail "$what did not happen within ${limit} s"
    sleep 3
  done
  say "done after $((SECONDS - start)) s: $what"
}

# runs a host script against FlightGear, its output into $work/out.
host_run() {
  "$host" run --flightgear=127.0.0.1:"$port" - >"$work/out"
}

# the value of token $1 in $work/out, or in file $2 (float64 value or 32-bit
# integer).
token_of() {
  sed -n "s/^{\"token\": $1, \"\\(value\\|int32\\)\": \"\\?\\([^\"}]*\\)\"\\?}$/\\2/p" "${2:-$work/out}" | tail -n 1
}

# ---- start -----------------------------------------------------------------------------
"$host" flightgear --protocol "$work/data" >/dev/null
setsid Xvfb -displayfd 4 -screen 0 320x240x24 -nolisten tcp 4>"$work/display" 2>"$work/xvfb.log" &
started+=($!)
wait_for 60 "the virtual display" '[[ -s $work/display ]]'
export DISPLAY=":$(head -n 1 "$work/display")"

setsid dbus-run-session -- "$fgfs" --aircraft=c172p --airport=KSFO --runway=28R --offset-distance=6 \
  --in-air --altitude=2500 --vc=90 --heading=298 --timeofday=noon \
  --disable-sound --disable-ai-traffic --disable-ai-models --disable-clouds --disable-clouds3d \
  --disable-real-weather-fetch --disable-terrasync --fog-disable --disable-hud --disable-panel \
  --geometry=320x240 --prop:/sim/rendering/shaders/quality-level=0 \
  --prop:/sim/rendering/draw-mask/terrain=false --prop:/sim/rendering/draw-mask/models=false \
  --prop:/consumables/fuel/tank[0]/level-gal_us=20 --prop:/consumables/fuel/tank[1]/level-gal_us=20 \
  --data="$work/data" --generic=socket,out,30,127.0.0.1,"$port",udp,orrin --telnet="$props" \
  >"$work/fgfs.log" 2>&1 </dev/null &
started+=($!)

stream_live() {
  printf 'wait-link 10\nlink\n' | host_run 2>/dev/null && grep -q '"link": "live"' "$work/out"
}
wait_for 1500 "FlightGear's stream on port $port (a first start builds its navigation cache)" stream_live
say "stream live: $(tail -n 1 "$work/out")"
flying() { awk -v v="$(fg_get /instrumentation/airspeed-indicator/indicated-speed-kt)" 'BEGIN { exit !(v > 40) }'; }
wait_for 600 "FlightGear's c172p to fly (its airspeed indicator above 40 kt)" flying

# ---- the instruments, within one display digit -----------------------------------------
# One orrin-host, kept running and fed through a pipe, so that each reading's
# window (FlightGear's value before, the token from the next packet, its value
# after) holds no program start: the aircraft's values change meanwhile.
mkfifo "$work/readings.script"
setsid stdbuf -oL "$host" run --flightgear=127.0.0.1:"$port" - <"$work/readings.script" \
  >"$work/readings" 2>"$work/readings.err" &
started+=($!)
exec 5>"$work/readings.script"

# waits up to $1 s for orrin-host's line {"echo": "$2"} in $work/readings.
await_echo() {
  local limit=$1 mark=$2 start=$SECONDS
  until grep -qF "{\"echo\": \"$mark\"}" "$work/readings"; do
    ((SECONDS - start < limit)) ||
      fail "orrin-host did not reach $mark within $limit s: $(cat "$work/readings.err")"
    sleep 0.2
  done
}
echo "echo ready" >&5
await_echo 120 ready

check_reading() {
  local token=$1 property=$2 digit=$3 name=$4 before after value
  before=$(fg_get "$property")
  printf 'wait-link 120\ntoken-get %s\necho read %s\n' "$token" "$token" >&5
  await_echo 130 "read $token"
  after=$(fg_get "$property")
  value=$(token_of "$token" "$work/readings")
  say "$name: FlightGear $before .. $after, token $token $value"
  # A heading is taken round the compass to the side of the first reading.
  awk -v a="$before" -v b="$after" -v v="$value" -v d="$digit" -v wraps="$5" '
    function near(x) { while (x - a > 180) x -= 360; while (x - a <= -180) x += 360; return x }
    BEGIN {
      if (v == "") exit 1
      if (wraps) { b = near(b); v = near(v) }
      lo = (a < b ? a : b) - d; hi = (a < b ? b : a) + d
      exit !(v >= lo && v <= hi) }' || fail "$name token $value is not FlightGear's $before .. $after"
}
check_reading 61 /instrumentation/airspeed-indicator/indicated-speed-kt 1 "indicated airspeed (kt)" 0
check_reading 74 /instrumentation/altimeter/indicated-altitude-ft 10 "indicated altitude (ft)" 0
check_reading 84 /instrumentation/heading-indicator/indicated-heading-deg 1 "heading indicator (deg)" 1
# The end of its script ends it, and frees the stream's port for the runs below.
exec 5>&-
wait "${started[-1]}" || fail "orrin-host's readings run failed: $(cat "$work/readings.err")"
unset 'started[-1]'

# ---- COM 1's transfer button -----------------------------------------------------------
com_active=$(fg_get /instrumentation/comm[0]/frequencies/selected-mhz)
com_standby=$(fg_get /instrumentation/comm[0]/frequencies/standby-mhz)
printf 'wait-link 120\nclick "KX165A Navcom1" 220 220\nwait 1\nlink\n' | host_run
say "COM 1 transfer clicked: $(tail -n 1 "$work/out")"
same_mhz() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a - b < 0.0005 && b - a < 0.0005) }'; }
wait_for 300 "FlightGear's COM 1 to swap $com_active and $com_standby" \
  'same_mhz "$(fg_get /instrumentation/comm[0]/frequencies/selected-mhz)" "$com_standby" &&
   same_mhz "$(fg_get /instrumentation/comm[0]/frequencies/standby-mhz)" "$com_active"'

# ---- NAV 1 to the ILS of 28R by clicks ---------------------------------------------------
# The standby frequency as the stream gives it, then the knob clicks from
# there to 111.70: whole MHz on the outer knob, 50 kHz steps on the inner.
printf 'wait-link 120\ntoken-get 872\n' | host_run
standby=$(token_of 872)
mhz() { echo $(( ($1 >> 12 & 15) * 10 + ($1 >> 8 & 15) )); }             # 0x1170: 11(1 MHz)
channel() { echo $(( ($1 >> 4 & 15) * 2 + (($1 & 15) >= 5 ? 1 : 0) )); }  # 0x1170: 14 (.70)
whole=$(( ($(mhz 0x1170) - $(mhz "$standby") + 10) % 10 ))
fraction=$(( ($(channel 0x1170) - $(channel "$standby") + 20) % 20 ))
{
  echo "wait-link 120"
  echo 'update "KX165A Navcom1"'
  for ((i = 0; i < whole; i++)); do echo 'click "KX165A Navcom1" 850 190'; done
  for ((i = 0; i < fraction; i++)); do echo 'click "KX165A Navcom1" 945 190'; done
  echo 'click "KX165A Navcom1" 737 217'
  echo "wait 1"
  echo "token-get 24"
} | host_run
[[ $(token_of 24) == 0x1170 ]] || fail "the clicks tuned NAV 1 to $(token_of 24), not 111.70"
wait_for 300 "FlightGear's NAV 1 on 111.70" \
  'same_mhz "$(fg_get /instrumentation/nav[0]/frequencies/selected-mhz)" 111.70'
wait_for 300 "FlightGear's NAV 1 to receive the localizer" \
  '[[ $(fg_get /instrumentation/nav[0]/in-range) == true ]]'
needle_before=$(fg_get /instrumentation/nav[0]/heading-needle-deflection-norm)
printf 'wait-link 120\nwait 2\ntoken-get 49\ntoken-get 849\n' | host_run
needle_after=$(fg_get /instrumentation/nav[0]/heading-needle-deflection-norm)
[[ $(token_of 49) == 1 ]] || fail "the course indicator has no signal (token 49 $(token_of 49))"
awk -v a="$needle_before" -v b="$needle_after" -v v="$(token_of 849)" 'BEGIN {
  lo = (a < b ? a : b) - 0.02; hi = (a < b ? b : a) + 0.02; exit !(v >= lo && v <= hi) }' ||
  fail "the CDI token $(token_of 849) is not FlightGear's needle $needle_before .. $needle_after"
say "CDI live: FlightGear's needle $needle_before .. $needle_after, token 849 $(token_of 849)"

# ---- the altimeter's baro knob -------------------------------------------------------------
setting=$(fg_get /instrumentation/altimeter/setting-inhg)
printf 'wait-link 120\nclick Altimeter 100 620\nwait 1\nlink\n' | host_run
say "baro knob clicked: $(tail -n 1 "$work/out")"
wait_for 300 "FlightGear's altimeter setting to leave $setting" \
  'awk -v a="$setting" -v b="$(fg_get /instrumentation/altimeter/setting-inhg)" "BEGIN { exit !(b - a > 0.005) }"'
say "altimeter setting $setting -> $(fg_get /instrumentation/altimeter/setting-inhg)"
say "passed"
