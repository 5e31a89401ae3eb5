#!/bin/sh
# Medians of a windowed start: runs `flockchase --bench-start` RUNS times (default 5) after one
# warm-up run, in a data folder of its own (so every measured run finds a save, as a returning
# player does), and prints each BENCH line and the medians.
#   scripts/bench_start.sh [BINARY] [RUNS]     (DISPLAY must name a display)
set -eu
bin=${1:-build/release/src/app/flockchase}
runs=${2:-5}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$bin" --bench-start --data-dir "$data" >/dev/null 2>&1 || true
i=0
while [ "$i" -lt "$runs" ]; do
    "$bin" --bench-start --data-dir "$data" 2>/dev/null | grep '^BENCH start'
    i=$((i + 1))
done | tee "$data/lines"
median() {
    sed -n "s/.* $1=\([0-9.]*\).*/\1/p" "$data/lines" | sort -n | awk '{v[NR] = $1} END {
        if (NR == 0) { print "-"; exit }
        print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
echo "MEDIAN of $runs: first_content_s=$(median first_content_s) title_ready_s=$(median title_ready_s)"
