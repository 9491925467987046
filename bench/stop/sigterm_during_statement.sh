#!/bin/sh
# SIGTERM while the command line waits on a long statement of the large synthetic municipality:
# how long albor8-cli takes to end after the signal, its exit status, and whether the delivery
# already in the folder stays byte for byte.
#
#     bench/stop/sigterm_during_statement.sh BUILD_DIR [FILE] [DELAY_SECONDS]
#
# BUILD_DIR holds albor8-cli and synthetic-municipality (build them first). In a temporary
# folder: a demo installation whose year database is replaced by the synthetic municipality at
# its default size, FILE (EMP by default; DES is the other long one) generated once in full,
# the delivery kept aside, then FILE generated again with SIGTERM sent DELAY seconds (5 by
# default) after the start. Expected: status 143 within a second or two of the signal, the
# folder as the first run left it. The first run's time is what a stop waiting for the
# statement to end could take at worst.

set -eu

usage="usage: $0 BUILD_DIR [FILE] [DELAY_SECONDS]"
build=$(cd "${1:?$usage}" && pwd)
file=${2:-EMP}
delay=${3:-5}
cli=$build/src/cli/albor8-cli
synthetic=$build/bench/synthetic/synthetic-municipality
for program in "$cli" "$synthetic"; do
    [ -x "$program" ] || { echo "missing $program" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }'; }

"$cli" demo "$work/inst" >/dev/null
database=$(find "$work/inst/VORM_8" -name VORM2012.FDB)
rm "$database"
echo "building the synthetic municipality ..."
"$synthetic" "$database"

folder=$work/inst/saida
set -- --ini-dir "$work/inst" gerar --bimestre 2 --entidade 0 --pasta "$folder" \
    --arquivos "$file"

start=$(now)
"$cli" "$@" >"$work/first.txt" 2>&1 || true
echo "full run of $file: $(since "$start") s"
cp -a "$folder" "$work/delivered"

"$cli" "$@" >"$work/second.txt" 2>&1 &
pid=$!
sleep "$delay"
signalled=$(now)
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
echo "SIGTERM after ${delay} s: exit $status, $(since "$signalled") s after the signal"
sed -n '$p' "$work/second.txt"

if diff -r "$work/delivered" "$folder" >/dev/null; then
    echo "earlier delivery intact"
else
    echo "earlier delivery CHANGED"
    exit 1
fi
[ "$status" -eq 143 ]
