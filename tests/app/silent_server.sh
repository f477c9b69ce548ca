#!/usr/bin/env bash
# Headless play never waits on the network: against a server that takes connections and never
# answers, a --run-for of 120 s of game time takes about as long as an offline run (loosely: it
# must stay under 30 s of wall time, where waiting for replies took minutes).
#   silent_server.sh TUNNELWORK PYTHON3 WORKDIR
set -u
prog=$1 python=$2 work=$3
rm -rf "$work" && mkdir -p "$work" || exit 1

# The server: accepts every connection, reads what comes, never writes a byte.
"$python" - "$work/port" <<'PY' &
import socket, sys, selectors
s = socket.socket()
s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(("127.0.0.1", 0))
s.listen(64)
open(sys.argv[1] + ".tmp", "w").write(str(s.getsockname()[1]))
import os
os.rename(sys.argv[1] + ".tmp", sys.argv[1])
sel = selectors.DefaultSelector()
sel.register(s, selectors.EVENT_READ)
held = []
while True:
    for key, _ in sel.select(timeout=60):
        if key.fileobj is s:
            c, _ = s.accept()
            held.append(c)
            sel.register(c, selectors.EVENT_READ)
        else:
            try:
                data = key.fileobj.recv(65536)
            except OSError:
                data = b""
            if not data:
                sel.unregister(key.fileobj)
PY
server=$!
trap 'kill "$server" 2>/dev/null' EXIT
for _ in $(seq 200); do
    [ -s "$work/port" ] && break
    sleep 0.05
done
[ -s "$work/port" ] || { echo "the silent server did not start"; exit 1; }
port=$(cat "$work/port")

run() {  # prints the wall seconds of one headless run of 120 s
    local start end
    start=$(date +%s.%N)
    "$prog" --headless --run-for 120 "$@" >"$work/run.out" 2>&1 || { echo "the run $* failed:" >&2; cat "$work/run.out" >&2; return 1; }
    end=$(date +%s.%N)
    echo "$start $end" | awk '{ printf "%.1f", $2 - $1 }'
}
offline=$(run --offline --data-dir "$work/offline") || exit 1
online=$(run --server "http://127.0.0.1:$port" --data-dir "$work/online") || exit 1
grep -q "ran 120.0 s" "$work/run.out" || { echo "the online run did not run its time:"; cat "$work/run.out"; exit 1; }
grep -q "login not finished" "$work/run.out" || { echo "a silent server cannot have logged in:"; cat "$work/run.out"; exit 1; }
echo "offline ${offline} s, against a silent server ${online} s of wall time"
awk -v t="$online" 'BEGIN { exit !(t < 30) }' || { echo "the headless run waited on the network"; exit 1; }
echo "silent server: no wait"
