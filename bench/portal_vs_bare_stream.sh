#!/usr/bin/env bash
# Client CPU per 1080p frame of the portal screen source beside a bare pw_stream consumer that
# copies each buffer once, on the same share of a terminal scrolling about 30 lines a second in
# a private headless Wayland session; and frames kept by a 30 fps capture tick / frames sent.
# Rounds alternate the two consumers. Figures only.
# Usage: bench/portal_vs_bare_stream.sh [build dir]   (PORTAL_SECONDS, default 10; PORTAL_ROUNDS,
#        default 3; PORTAL_FRAME=path.png keeps one picture the source took)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-build}" && pwd)"
if [ -z "${WL_RUN:-}" ]; then
    export WL_CLOCK_INTERVAL="${WL_CLOCK_INTERVAL:-0.033}"
    exec bash "$here/tests/wayland/with-wayland-session.sh" bash "$0" "$build"
fi
seconds="${PORTAL_SECONDS:-10}"
rounds="${PORTAL_ROUNDS:-3}"
program="$build/bench/bench_portal_stream"
results="$WL_RUN/results"
: >"$results"
for ((round = 1; round <= rounds; round++)); do
    "$program" --bare --seconds "$seconds" >>"$results"
    save=()
    if ((round == rounds)) && [ -n "${PORTAL_FRAME:-}" ]; then save=(--save-frame "$PORTAL_FRAME"); fi
    "$program" --source --seconds "$seconds" "${save[@]}" >>"$results"
done
awk '
    { frames[$1] += $2; kept[$1] += $3; cpu[$1] += $4; rows[$1] = rows[$1] sprintf(" %.0f", $5) }
    END {
        printf "%-8s %10s %10s %12s %14s   %s\n", "consumer", "frames", "kept", "cpu ms", "us/frame", "per round"
        for (m in frames) printf "%-8s %10d %10s %12.1f %14.1f  %s\n", m, frames[m], (m == "source" ? kept[m] : "-"), cpu[m], cpu[m] * 1000 / frames[m], rows[m]
        if (frames["bare"] && frames["source"]) {
            printf "source / bare CPU per frame: %.2f\n", (cpu["source"] / frames["source"]) / (cpu["bare"] / frames["bare"])
            printf "frames kept / frames sent (source, 30 fps tick): %.3f\n", kept["source"] / frames["source"]
        }
    }' "$results"
