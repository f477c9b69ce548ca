#!/usr/bin/env bash
# A run killed (SIGKILL, no quit save) after its autosaves loses nothing of what that save
# wrote: the stores it left are whole and newer than the colony it started from, and the next
# start reads them. The default interval is a minute of real time; this test shortens it.
#   autosave_kill.sh TUNNELWORK SAVETOOL BALANCE WORKDIR
set -u
prog=$1 savetool=$2 balance=$3 work=$4
rm -rf "$work" && mkdir -p "$work" || exit 1
dir="$work/data"
fail=0

# A small colony, so the run has customers renting.
"$balance" --hours 0.1 --seed 3 --data-dir "$dir" --quiet >"$work/balance.out" 2>&1 ||
    { echo "the colony could not be made"; tail -n 5 "$work/balance.out"; exit 1; }
# The rooms' store: every ended rent drops a coin into it, so it changes within the first second.
store="$dir/UserData/UserHouseInfos_1.bytes"
# The coins lying on the rooms, added up, from the save tool's JSON.
coins() {
    "$savetool" dump "$store" | python3 -c '
import json, sys
total = 0
def walk(v):
    global total
    if isinstance(v, dict):
        if v.get("name") == "CurGoldNum" and isinstance(v.get("value"), int): total += v["value"]
        for x in v.values(): walk(x)
    elif isinstance(v, list):
        for x in v: walk(x)
walk(json.load(sys.stdin))
print(total)'
}
before=$(coins)

TW_AUTOSAVE_SECONDS=1 "$prog" --headless --offline --run-for 1e9 --data-dir "$dir" >"$work/killed.out" 2>&1 &
pid=$!
# Wait (bounded) for a few autosaves, so that rents have ended since the start also in a slow
# (sanitizer) build, then kill the run without its quit save.
for _ in $(seq 900); do
    n=$(grep -c "autosave: the changed stores are written" "$dir/Log/game.log" 2>/dev/null)
    [ "${n:-0}" -ge 5 ] && break
    sleep 0.1
done
kill -KILL "$pid"
wait "$pid" 2>/dev/null
grep -q "autosave: the changed stores are written" "$dir/Log/game.log" || { echo "no autosave before the kill"; exit 1; }
grep -q "Received signal" "$dir/Log/game.log" && { echo "the run was not killed but quit"; fail=1; }
grep -q "saved every 1 s of real time" "$dir/Log/game.log" || { echo "the shortened interval was not taken"; fail=1; }

"$savetool" check "$dir" >"$work/check.out" || { echo "the stores left by the kill are not whole"; cat "$work/check.out"; fail=1; }
saved=$(coins)
[ -n "$saved" ] && [ -n "$before" ] && [ "$saved" -gt "$before" ] ||
    { echo "the autosave did not write the progress (coins lying: colony '$before', after the kill '$saved')"; fail=1; }

# The next start goes on from what the autosave wrote (no coin is collected, so none goes), and
# without the test's setting the interval is a minute.
"$prog" --headless --offline --run-for 1 --data-dir "$dir" >"$work/next.out" 2>&1 ||
    { echo "the next start failed"; cat "$work/next.out"; fail=1; }
read_back=$(coins)
[ -n "$read_back" ] && [ "$read_back" -ge "$saved" ] ||
    { echo "the next start has $read_back coins lying, the autosave wrote $saved"; fail=1; }
grep -q "saved every 60 s of real time" "$dir/Log/game.log" || { echo "the default interval is not a minute"; fail=1; }

[ "$fail" -eq 0 ] && echo "autosave: the killed run's progress was found on the next start"
exit "$fail"
