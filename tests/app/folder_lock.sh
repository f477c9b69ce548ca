#!/usr/bin/env bash
# Two copies of the game on one data folder: while one runs, a second says in one line that the
# folder is in use, exits non-zero and changes nothing in it; once the first has ended, the
# folder is free again.
#   folder_lock.sh TUNNELWORK WORKDIR
set -u
prog=$1 work=$2
rm -rf "$work" && mkdir -p "$work" || exit 1
dir="$work/data"
fail=0

# A first run makes the folder (stores, log, lock file).
"$prog" --headless --offline --run-for 2 --data-dir "$dir" >"$work/first.out" 2>&1 ||
    { echo "the first run failed"; cat "$work/first.out"; exit 1; }
snapshot() { (cd "$dir" && find . -printf '%p %s %T@\n' | sort); }

# The lock held from outside (the same advisory lock a running copy holds): nothing changes.
before=$(snapshot)
out=$(flock -n "$dir/tunnelwork.lock" "$prog" --headless --offline --run-for 2 --data-dir "$dir" 2>&1)
rc=$?
after=$(snapshot)
if [ "$rc" -eq 0 ] || [ "$(printf '%s\n' "$out" | wc -l)" -ne 1 ] || ! grep -q "is in use by another copy" <<<"$out"; then
    echo "with the folder locked: status $rc, said: $out"
    fail=1
fi
[ "$before" = "$after" ] || { echo "the refused copy changed the folder:"; diff <(echo "$before") <(echo "$after"); fail=1; }

# A real running copy: a second one is refused, and after the first quits a third one runs.
"$prog" --headless --offline --run-for 1e9 --data-dir "$dir" >"$work/running.out" 2>&1 &
pid=$!
# Wait (bounded: a loaded machine starts it slowly) for it to hold the lock: its first log line
# comes after the lock is taken (the log is appended to, so the first run's line is there too).
# Trying the lock here instead would race with its start.
held=0
for _ in $(seq 600); do
    [ "$(grep -c "tunnelwork starts" "$dir/Log/game.log" 2>/dev/null)" -ge 2 ] && { held=1; break; }
    sleep 0.1
done
[ "$held" -eq 1 ] || { echo "the running copy never took the lock"; cat "$work/running.out"; kill -TERM "$pid"; exit 1; }
out=$("$prog" --headless --offline --run-for 2 --data-dir "$dir" 2>&1)
rc=$?
if [ "$rc" -eq 0 ] || ! grep -q "is in use by another copy" <<<"$out"; then
    echo "beside a running copy: status $rc, said: $out"
    fail=1
fi
kill -TERM "$pid"
wait "$pid" || { echo "the running copy did not end cleanly"; fail=1; }
"$prog" --headless --offline --run-for 2 --data-dir "$dir" >"$work/third.out" 2>&1 ||
    { echo "after the first copy ended the folder was still refused"; cat "$work/third.out"; fail=1; }
[ "$fail" -eq 0 ] && echo "folder lock: second copy refused, folder untouched"
exit "$fail"
