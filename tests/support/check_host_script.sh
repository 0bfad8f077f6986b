#!/usr/bin/env bash
# check_host_script.sh HOST BASE [HOST_OPTION...] - runs BASE.script through
# the host and compares its output with BASE.out; with BASE.err present the
# run must stop with exit status 2 and say what BASE.err holds. Words in
# BASE.args, when present, go to the run command before the script (for
# example --sim); HOST_OPTIONs go before the run command (for example
# --module build/win32/Orrin.gau --x87-precision single).
set -u
host=$1 base=$2
shift 2
options=("$@")
actual=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$actual" "$errors"' EXIT
args=()
if [ -f "$base.args" ]; then read -r -a args <"$base.args"; fi
"$host" ${options[@]+"${options[@]}"} run ${args[@]+"${args[@]}"} "$base.script" >"$actual" 2>"$errors"
status=$?
failed=0
if [ -f "$base.err" ]; then
  if [ $status -ne 2 ]; then
    echo "expected exit status 2, got $status"; failed=1
  fi
  if ! grep -qF -- "$(cat "$base.err")" "$errors"; then
    echo "stderr lacks: $(cat "$base.err")"; echo "stderr was:"; cat "$errors"; failed=1
  fi
elif [ $status -ne 0 ]; then
  echo "exit status $status"; cat "$errors"; failed=1
fi
if ! diff -u "$base.out" "$actual"; then failed=1; fi
exit $failed
