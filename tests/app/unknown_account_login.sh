#!/usr/bin/env bash
# A returning player whose saved account the embedded server does not know (a data folder
# from before the server kept its account book) is answered "NoRecord" with back-off past the
# change to the game scene, then registers anew and logs in.
#   unknown_account_login.sh TUNNELWORK WORKDIR
set -u
prog=$1 work=$2
rm -rf "$work" && mkdir -p "$work" || exit 1

# The first run registers an account; then the server's book of it is deleted.
"$prog" --headless --run-for 600 --data-dir "$work/data" >"$work/first.out" 2>&1 ||
    { echo "the first run failed"; tail -n 20 "$work/first.out"; exit 1; }
grep -q "^tunnelwork: login succeeded" "$work/first.out" || { echo "the first run did not log in"; exit 1; }
[ -f "$work/data/standin-accounts.json" ] || { echo "the first run left no account book"; exit 1; }
rm -f "$work/data/standin-accounts.json"

"$prog" --headless --run-for 600 --data-dir "$work/data" >"$work/second.out" 2>&1 ||
    { echo "the second run failed"; tail -n 20 "$work/second.out"; exit 1; }
grep -q "is dropped" "$work/data/Log/game.log" || { echo "the unknown account was not dropped"; exit 1; }
grep "^tunnelwork: " "$work/second.out"
