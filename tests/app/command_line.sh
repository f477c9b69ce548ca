#!/usr/bin/env bash
# What a new user meets on the command line before any game starts: a --run-for that is not a
# number of seconds gets one clear line, and a window run without a display says so before it
# starts anything (no data folder, no embedded server).
#   command_line.sh TUNNELWORK WORKDIR
set -u
prog=$1 work=$2
rm -rf "$work" && mkdir -p "$work" || exit 1
fail=0

for value in abc -1 1e999 nan 12x ""; do
    out=$("$prog" --headless --offline --run-for "$value" --data-dir "$work/runfor" 2>&1)
    rc=$?
    if [ "$rc" -eq 0 ] || ! grep -q -- "--run-for expects a number of seconds" <<<"$out"; then
        echo "--run-for '$value': status $rc, said: $out"
        fail=1
    fi
    if grep -q '[0-9]\{40\}' <<<"$out"; then
        echo "--run-for '$value' printed a long number: $out"
        fail=1
    fi
done
[ -e "$work/runfor" ] && { echo "a refused command line made the data folder"; fail=1; }

out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prog" --data-dir "$work/nodisplay" 2>&1)
rc=$?
if [ "$rc" -eq 0 ] || ! grep -q "no display found" <<<"$out"; then
    echo "without a display: status $rc, said: $out"
    fail=1
fi
if grep -q "network:" <<<"$out" || [ -e "$work/nodisplay" ]; then
    echo "without a display the program started something first: $out"
    fail=1
fi

[ "$fail" -eq 0 ] && echo "command line: all refused cleanly"
exit "$fail"
