#!/usr/bin/env bash
# Runs the flockchase binary ($1) the way a player or a script would and checks what it says and leaves.
set -u
game=$1
work=$(mktemp -d)
first=
trap '[ -n "$first" ] && kill "$first" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
passes=0
# $2 names one section to run (options, lock, shaders, or rest: all others) so that ctest runs
# them side by side; without it every section runs.
only=${2:-}
want() { [ -z "$only" ] || [ "$only" = "$1" ]; }
check() {  # check NAME CONDITION...
    local name=$1; shift
    if "$@"; then passes=$((passes + 1)); else echo "FAILED: $name"; failures=$((failures + 1)); fi
}

# Windowed runs load the system's GL and D-Bus libraries, whose leftovers at exit a leak checker
# would blame on the game: leak checks stay on for the headless runs only.
windowed=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0")

if want rest; then
"$game" --help > "$work/help.txt" 2>&1
check "--help exits 0" test $? -eq 0
for option in --headless --scene --frames --seconds --fps --data-dir --seed --script --screenshot; do
    check "--help lists $option" grep -q -- "$option" "$work/help.txt"
done

fi

# Options refused before anything starts: exit status 2 and one line that names the option and what
# it accepts. NaN and infinities used to hang the simulated clock.
if want options; then
while IFS='|' read -r args message; do
    # shellcheck disable=SC2086
    timeout 10 "$game" --headless --data-dir "$work/opt" $args > "$work/opt.txt" 2>&1
    status=$?
    check "$args exits 2" test "$status" -eq 2
    check "$args says: $message" grep -qF -- "$message" "$work/opt.txt"
    check "$args says it in one line" test "$(wc -l < "$work/opt.txt")" -eq 1
done <<'ROWS'
--seconds nan|flockchase: --seconds: 'nan' is not a number of 0 or more (see --help)
--seconds inf|--seconds: 'inf' is not a number of 0 or more
--seconds -1|--seconds: '-1' is not a number of 0 or more
--seconds 1e400|--seconds: '1e400' is not a number of 0 or more
--fps nan --autoplay|--fps: 'nan' is not a number from 1 to 1000
--fps -inf|--fps: '-inf' is not a number from 1 to 1000
--fps 0|--fps: '0' is not a number from 1 to 1000
--fps 0x40|--fps: '0x40' is not a number from 1 to 1000
--frames nan|--frames: 'nan' is not a whole number from 0 to 2147483647
--frames 2.5|--frames: '2.5' is not a whole number from 0 to 2147483647
--frames 99999999999|--frames: '99999999999' is not a whole number from 0 to 2147483647
--seed -1|--seed: '-1' is not a whole number from 0 to 18446744073709551615
--seed 18446744073709551616|--seed: '18446744073709551616' is not a whole number from 0 to 18446744073709551615
--width inf|--width: 'inf' is not a whole number from 160 to 8192
--height 100|--height: '100' is not a whole number from 160 to 8192
--bench-frames 0|--bench-frames: '0' is not a whole number from 1 to 2147483647
--bench-start|flockchase: --bench-start measures a windowed start: it cannot run --headless
--no-such-option|The following argument was not expected: --no-such-option
ROWS
"$game" --headless --fps 1000 --seconds 0.5 --data-dir "$work/opt" > "$work/opt.txt" 2>&1
check "the edges of a range are accepted" test $? -eq 0
fi

if want rest; then
"$game" --headless --scene NoSuchScene --data-dir "$work/d0" > "$work/out0.txt" 2>&1
check "unknown scene exits 2" test $? -eq 2
check "unknown scene is named" grep -q "unknown scene 'NoSuchScene'" "$work/out0.txt"

printf '0 press A\n0.5 jump\n' > "$work/bad.txt"
"$game" --headless --script "$work/bad.txt" --data-dir "$work/d1" > "$work/out1.txt" 2>&1
check "bad script exits 2" test $? -eq 2
check "bad script names file and line" grep -q "bad.txt:2: unknown command 'jump'" "$work/out1.txt"

printf '# boot, then quit from the title\n11 quit\n' > "$work/quit.txt"
"$game" --headless --script "$work/quit.txt" --data-dir "$work/d2" > "$work/out2.txt" 2>&1
check "headless boot exits 0" test $? -eq 0
check "boot logs the fade" grep -q "Waiting for Fade: Black Time: " "$work/out2.txt"
check "boot creates the save" test -f "$work/d2/zorlan.sav"
check "boot writes the log file" grep -q "Finished Fade, Loading Scene:" "$work/d2/flockchase.log"
check "boot sends Level Loaded" grep -q '"event":"Level Loaded"' "$work/d2/analytics.jsonl"
check "one registry only" test "$(grep -c 'persistent host has no manager' "$work/out2.txt")" -le 1

# A run killed between writing the save and renaming it left its temporary file; one of a process
# that still runs may still be renamed.
mkdir -p "$work/d4"
echo '{"isNew": fals' > "$work/d4/zorlan.sav.tmp-2147483646"
echo '{}' > "$work/d4/zorlan.sav.tmp-$$"
"$game" --headless --frames 1 --data-dir "$work/d4" > "$work/out4.txt" 2>&1
check "a stale temporary file is removed at start" test ! -e "$work/d4/zorlan.sav.tmp-2147483646"
check "its removal is logged" grep -q "Removed .*zorlan.sav.tmp-2147483646" "$work/out4.txt"
check "a running process's temporary file stays" test -e "$work/d4/zorlan.sav.tmp-$$"

fi

# One game per data folder: a second one names the first and exits 2; a game with a folder of its
# own runs as usual.
if want lock; then
"$game" --headless --seconds 1000000 --data-dir "$work/d5" > /dev/null 2>&1 &
first=$!
for _ in $(seq 100); do grep -q "^$first$" "$work/d5/flockchase.lock" 2>/dev/null && break; sleep 0.05; done
"$game" --headless --frames 1 --data-dir "$work/d5" > "$work/out5.txt" 2>&1
check "a second game on the folder exits 2" test $? -eq 2
check "it names the process that holds the folder" \
    grep -qF "the data folder $work/d5 is in use by process $first (flockchase)" "$work/out5.txt"
"$game" --headless --frames 1 --data-dir "$work/d6" > "$work/out6.txt" 2>&1
check "a game with another folder runs" test $? -eq 0
kill "$first"; wait "$first" 2>/dev/null; first=
"$game" --headless --frames 1 --data-dir "$work/d5" > "$work/out5.txt" 2>&1
check "the folder is free once the first game ended" test $? -eq 0
fi

# A renderer without its shaders stops and names the bad file; a headless run draws nothing and
# goes on.
if want shaders; then
cp -r "${FLOCKCHASE_ASSETS:?}" "$work/assets"
printf 'void main() { oops }\n' > "$work/assets/shaders/standard.frag"
FLOCKCHASE_ASSETS="$work/assets" "$game" --headless --frames 5 --data-dir "$work/d7" > "$work/out7.txt" 2>&1
check "headless runs without shaders" test $? -eq 0
if [ -n "${DISPLAY:-}" ]; then
    for broken in "void main() { oops }" ""; do
        printf '%s' "$broken" > "$work/assets/shaders/standard.frag"
        FLOCKCHASE_ASSETS="$work/assets" "${windowed[@]}" "$game" --frames 5 --data-dir "$work/d7" > "$work/out7.txt" 2>&1
        check "a broken shader ('$broken') exits 2" test $? -eq 2
        check "it names the file" grep -q "^flockchase: renderer shaders: $work/assets/shaders/standard.frag: fragment shader: " "$work/out7.txt"
    done
    rm "$work/assets/shaders/fog.glsl"
    cp "$FLOCKCHASE_ASSETS/shaders/standard.frag" "$work/assets/shaders/"
    FLOCKCHASE_ASSETS="$work/assets" "${windowed[@]}" "$game" --frames 5 --data-dir "$work/d7" > "$work/out7.txt" 2>&1
    check "a missing shader snippet exits 2" test $? -eq 2
    check "it names the snippet" grep -q "^flockchase: renderer shaders: .*: $work/assets/shaders/fog.glsl: No such file or directory" "$work/out7.txt"
else
    echo "no DISPLAY: the windowed shader cases are skipped"
fi
fi

if want rest; then
"$game" --headless --scene Canyon_1 --frames 30 --data-dir "$work/d3" > "$work/out3.txt" 2>&1
check "--scene starts a level" test $? -eq 0

env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --frames 10 --data-dir "$work/d4" > "$work/out4.txt" 2>&1
check "no display exits 2" test $? -eq 2
check "no display says so once" test "$(grep -c 'no display available' "$work/out4.txt")" -eq 1

# A window as big as asked for, not the phone's halving, and the next start opens as it was left.
# Without an X display SDL's off-screen driver, asked for by name, stands in.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }
[ -n "${DISPLAY:-}" ] || export SDL_VIDEODRIVER=offscreen
"${windowed[@]}" "$game" --width 1080 --height 2280 --frames 5 --screenshot "$work/big.png" --data-dir "$work/d5" > "$work/out5.txt" 2>&1
check "a 1080 x 2280 window runs" test $? -eq 0
check "the screenshot is 1080 x 2280" test "$(png_size "$work/big.png")" = "1080x2280"
check "the window is remembered" grep -q '"width": 1080' "$work/d5/settings.json"
"${windowed[@]}" "$game" --frames 5 --data-dir "$work/d5" > "$work/out6.txt" 2>&1
check "the next start opens as left" grep -q "window 1080 x 2280" "$work/out6.txt"

# A windowed start measured: one line with both figures, once the title takes presses.
"${windowed[@]}" "$game" --bench-start --data-dir "$work/d8" > "$work/out8.txt" 2>&1
check "--bench-start exits 0" test $? -eq 0
check "--bench-start prints both figures" grep -qE '^BENCH start first_content_s=[0-9.]+ title_ready_s=[0-9.]+ ' "$work/out8.txt"
"$game" --bench-start --scene Canyon_1 --data-dir "$work/d8" > "$work/out9.txt" 2>&1
check "--bench-start refuses --scene" test $? -eq 2
check "it says why" grep -q -- "--bench-start times the way from the boot to the title" "$work/out9.txt"

"$game" --headless --scene Canyon_1 --frames 30 --data-dir "$work/dump1" --dump-scene "$work/canyon1.json" > "$work/dump1.txt" 2>&1
check "--dump-scene exits 0" test $? -eq 0
check "--dump-scene names the scene" grep -q '"scene": "Canyon_1"' "$work/canyon1.json"
check "--dump-scene gives paths" grep -q '"path": "Chase/Tunnels/SmallTunnel"' "$work/canyon1.json"
check "--dump-scene lists component types" grep -q '"SmallTunnelController"' "$work/canyon1.json"
"$game" --headless --scene Canyon_1 --frames 1 --data-dir "$work/dump2" --dump-scene "$work/no/such/dir/x.json" > "$work/dump2.txt" 2>&1
check "--dump-scene into a missing folder exits 2" test $? -eq 2
fi

echo "$passes passed, $failures failed"
test "$failures" -eq 0
