#!/usr/bin/env bash
# A headless run stopped by a signal ends through the quit path: it exits 0, writes its stores
# (offline: the same ones a run that ends on its own writes) and leaves them readable.
#   signal_quit.sh TUNNELWORK SAVETOOL WORKDIR TERM|INT offline|online
set -u
prog=$1 savetool=$2 work=$3 sig=$4 mode=$5
net=()
[ "$mode" = offline ] && net=(--offline)
rm -rf "$work" && mkdir -p "$work" || exit 1

if [ "$mode" = offline ]; then
    "$prog" --headless --run-for 2 "${net[@]}" --data-dir "$work/timed" >"$work/timed.out" 2>&1 ||
        { echo "the timed run failed"; exit 1; }
fi

"$prog" --headless --run-for 1e9 "${net[@]}" --data-dir "$work/stopped" >"$work/stopped.out" 2>&1 &
pid=$!
# The log's first line comes after the signal handlers are in place; wait (bounded) for it.
for _ in $(seq 200); do
    grep -q "tunnelwork starts" "$work/stopped/Log/game.log" 2>/dev/null && break
    sleep 0.05
done
kill -"$sig" "$pid"
wait "$pid"
rc=$?
[ "$rc" -eq 0 ] || { echo "exit status $rc after SIG$sig"; cat "$work/stopped.out"; exit 1; }
grep -q "Received signal" "$work/stopped/Log/game.log" || { echo "the quit was not logged"; exit 1; }

stopped=$(ls "$work/stopped/UserData" 2>/dev/null | tr '\n' ' ')
if [ "$mode" = offline ]; then
    timed=$(ls "$work/timed/UserData" 2>/dev/null | tr '\n' ' ')
    [ "$timed" = "$stopped" ] || { echo "stores differ: timed [$timed], stopped [$stopped]"; exit 1; }
else
    # Online the player record holds the account the run registered.
    [ -f "$work/stopped/UserData/UserInfo.bytes" ] || { echo "no player record written: [$stopped]"; exit 1; }
fi
# Given the data folder, the save tool checks its UserData folder.
if [ -n "$stopped" ]; then
    "$savetool" check "$work/stopped" >"$work/check.out" || { echo "savetool check failed"; cat "$work/check.out"; exit 1; }
    grep -q "^checking .*UserData" "$work/check.out" && ! grep -q "^0 files" "$work/check.out" ||
        { echo "savetool did not check the stores"; cat "$work/check.out"; exit 1; }
fi
echo "SIG$sig ($mode): exit 0, stores written: [$stopped]"
