#!/usr/bin/env bash
# A level author's loop from the command line: --check-level on the shipped courses and on broken
# ones, and a level added by its files alone, played with --autoplay --scene.
# $1: the flockchase binary; $2: the scenario fixtures' levels folder. FLOCKCHASE_ASSETS: the assets.
set -u
game=$1
fixtures=$2
assets=${FLOCKCHASE_ASSETS:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0
check() {  # check NAME CONDITION...
    local name=$1; shift
    if "$@"; then passes=$((passes + 1)); else echo "FAILED: $name"; failures=$((failures + 1)); fi
}

for course in "$assets"/levels/*.json; do
    "$game" --check-level "$course" > "$work/out.txt" 2>&1
    check "--check-level passes $(basename "$course")" test $? -eq 0
done

# Broken courses: file contents and the message each must give.
points='"course": {"points": [[0, 0, 0], [0, 0, 10], [0, 0, 20], [0, 0, 30]]}'
cases=(
    "{$points, \"splineSpeed\": 0}|splineSpeed: must be above 0"
    "{$points}|splineSpeed: missing"
    "{$points, \"splineSpeed\": 10, \"chasedBirds\": [{\"kind\": \"Dodo\"}]}|chasedBirds[0].kind: no bird kind \"Dodo\""
    "{$points, \"splineSpeed\": 10, \"perches\": [{\"kind\": \"Robin\", \"at\": 0.2}, {\"kind\": \"Moa\", \"at\": 0.5}]}|perches[1].kind: no bird kind \"Moa\""
    "{$points, \"splineSpeed\": 10, \"triggers\": [{\"type\": \"sound\", \"at\": 0.5, \"soundGroup\": \"Thunderclap\"}]}|triggers[0].soundGroup: no sound group \"Thunderclap\""
    "{$points, \"splineSpeed\": 10, \"terrain\": {\"style\": \"desert\"}}|terrain.style: no terrain style \"desert\""
    "{$points, \"splineSpeed\": 10, \"rings\": [{\"at\": 1.5}]}|rings[0].at: "
    "{$points, \"splineSpeed\": 10,}|(root): not valid JSON"
)
n=0
for c in "${cases[@]}"; do
    n=$((n + 1))
    printf '%s\n' "${c%%|*}" > "$work/Broken_$n.json"
    "$game" --check-level "$work/Broken_$n.json" > "$work/out.txt" 2>&1
    status=$?
    check "broken course $n exits 2" test $status -eq 2
    check "broken course $n: ${c#*|}" grep -qF "$work/Broken_$n.json: ${c#*|}" "$work/out.txt"
done
"$game" --check-level "$work/Nowhere.json" > "$work/out.txt" 2>&1
check "a missing course exits 2" test $? -eq 2
check "a missing course is named" grep -qF "$work/Nowhere.json" "$work/out.txt"

# Assets of our own: the shipped files plus a tenth level, Meadow_1, and a listed level without
# its course.
mine="$work/assets"
cp -rs "$(cd "$assets" && pwd)/." "$mine"
rm "$mine/levels.json"
cp "$fixtures/Meadow_1.json" "$mine/levels/Meadow_1.json"
add_levels() {  # add_levels MUSIC: levels.json with the two entries appended
    sed '$ d' "$assets/levels.json" > "$mine/levels.json"
    cat >> "$mine/levels.json" <<JSON
  ,
  {"name": "Meadow_1", "scene": "Meadow_1", "type": "Level", "next": "__LEVELSELECT", "levelIndex": 10,
   "music": "$1", "musicChase": "Chase1", "ambience": "forest", "birds": ["Robin", "Swallow", "Robin"]},
  {"name": "Lost_1", "scene": "Lost_1", "type": "Level", "next": "__LEVELSELECT", "levelIndex": 11}
]
JSON
}
add_levels Track9
FLOCKCHASE_ASSETS="$mine" "$game" --check-level "$mine/levels/Meadow_1.json" > "$work/out.txt" 2>&1
check "a bad entry fails the check" test $? -eq 2
check "a bad entry is named" grep -qF "assets/levels.json: level 'Meadow_1'.music: no music track 'Track9'" "$work/out.txt"

add_levels Track1
FLOCKCHASE_ASSETS="$mine" "$game" --check-level "$mine/levels/Meadow_1.json" > "$work/out.txt" 2>&1
check "the tenth level passes the check" test $? -eq 0
FLOCKCHASE_ASSETS="$mine" "$game" --headless --autoplay --scene Meadow_1 --data-dir "$work/d1" --seconds 300 > "$work/out.txt" 2>&1
check "--autoplay --scene wins the tenth level" test $? -eq 0
check "the tenth level's result" grep -q "RESULT scene=Meadow_1 won=1 stars=3" "$work/out.txt"
FLOCKCHASE_ASSETS="$mine" "$game" --headless --scene Lost_1 --data-dir "$work/d2" > "$work/out.txt" 2>&1
check "--scene of a level without its course exits 2" test $? -eq 2
check "the missing course is named" grep -qF "assets/levels/Lost_1.json: the course file is missing" "$work/out.txt"
check "no frame was played" test ! -e "$work/d2/zorlan.sav"

"$game" --headless --autoplay=reckless --scene Forest_1 --data-dir "$work/d3" > "$work/out.txt" 2>&1
check "an unknown pilot exits 2" test $? -eq 2
"$game" --headless --watch --data-dir "$work/d4" > "$work/out.txt" 2>&1
check "--watch without --scene exits 2" test $? -eq 2
check "--watch says what it needs" grep -q -- "--watch needs --scene" "$work/out.txt"
"$game" --headless --autoplay=novice --seed 2 --scene Forest_1 --data-dir "$work/d5" > "$work/out.txt" 2>&1
check "the novice prints its result" grep -q "RESULT scene=Forest_1 won=" "$work/out.txt"

echo "$passes passed, $failures failed"
test "$failures" -eq 0
