#!/usr/bin/env bash
# A headless run stopped by a signal ends through the quit path: it exits 0, logs the quit,
# writes its stores whole (online: the player record with the account the run registered).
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
# Offline: the log's first line comes after the signal handlers are in place. Online: the
# login has registered an account on the embedded server. Wait (bounded) for it.
ready="tunnelwork starts"
[ "$mode" = online ] && ready="登陆成功"
for _ in $(seq 200); do
    grep -q "$ready" "$work/stopped/Log/game.log" 2>/dev/null && break
    sleep 0.05
done
kill -"$sig" "$pid"
wait "$pid"
rc=$?
[ "$rc" -eq 0 ] || { echo "exit status $rc after SIG$sig"; cat "$work/stopped.out"; exit 1; }
grep -q "Received signal" "$work/stopped/Log/game.log" || { echo "the quit was not logged"; exit 1; }

stopped=$(ls "$work/stopped/UserData" 2>/dev/null | tr '\n' ' ')
if [ "$mode" = offline ]; then
    # It may have stopped before some store was first used, never with one the timed run lacks.
    for f in $stopped; do
        [ -f "$work/timed/UserData/$f" ] || { echo "a store the timed run does not write: $f"; exit 1; }
    done
else
    # Online the player record holds the account the run registered: no account is left on
    # the server without a save that knows it.
    [ -f "$work/stopped/UserData/UserInfo.bytes" ] || { echo "no player record written: [$stopped]"; exit 1; }
    passport=$(grep -o '"passport": "[0-9a-f]*"' "$work/stopped/standin-accounts.json" | head -n 1 | cut -d'"' -f4)
    [ -n "$passport" ] && "$savetool" dump "$work/stopped/UserData/UserInfo.bytes" | grep -q "\"$passport\"" ||
        { echo "the saved player record lacks the registered account [$passport]"; exit 1; }
fi
# Given the data folder, the save tool checks its UserData folder.
if [ -n "$stopped" ]; then
    "$savetool" check "$work/stopped" >"$work/check.out" || { echo "savetool check failed"; cat "$work/check.out"; exit 1; }
    grep -q "^checking .*UserData" "$work/check.out" && ! grep -q "^0 files" "$work/check.out" ||
        { echo "savetool did not check the stores"; cat "$work/check.out"; exit 1; }
fi
echo "SIG$sig ($mode): exit 0, stores written: [$stopped]"
