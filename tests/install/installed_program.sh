#!/usr/bin/env bash
# The installed program, as a desktop and a packager see it.
#   installed_program.sh install  BUILD_DIR PREFIX   cmake --install BUILD_DIR into a fresh PREFIX
#   installed_program.sh run      PREFIX             the installed program plays 30 headless frames from
#                                                    another folder, reading the data files installed beside it
#   installed_program.sh desktop  PREFIX             desktop-file-validate on the menu entry
#   installed_program.sh metainfo PREFIX             appstreamcli validate on the AppStream file
#   installed_program.sh clean    PREFIX
set -euo pipefail
id=org.flockchase.Flockchase
mode=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

case "$mode" in
  install)
    build=$2 prefix=$3
    rm -rf "$prefix"
    cmake --install "$build" --prefix "$prefix" >/dev/null
    for f in bin/flockchase share/flockchase/birds.json share/flockchase/levels.json \
             share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
             share/icons/hicolor/256x256/apps/$id.png share/icons/hicolor/48x48/apps/$id.png; do
      [ -s "$prefix/$f" ] || fail "$f is not installed"
    done
    # The icons are real PNGs of the size their folder names.
    for png in "$prefix"/share/icons/hicolor/*/apps/$id.png; do
      size=$(basename "$(dirname "$(dirname "$png")")")
      got=$(od -An -tu1 -j16 -N8 "$png" | awk '{printf "%dx%d", $3*256+$4, $7*256+$8}')
      [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
      [ "$got" = "$size" ] || fail "$png is $got, not $size"
    done
    ;;
  run)
    prefix=$2
    elsewhere=$(mktemp -d)
    trap 'rm -rf "$elsewhere"' EXIT
    cd "$elsewhere"
    # No hint where the data is: the program must find share/flockchase from bin/ on its own.
    run() { env -u FLOCKCHASE_ASSETS -u DISPLAY XDG_DATA_HOME="$elsewhere/data" "$prefix/bin/flockchase" --headless --frames 30 "$@"; }
    run > out.txt 2>&1 || { cat out.txt; fail "the installed program failed"; }
    # The save lands in the user's data folder, never beside the program or in the working folder.
    [ -s "$elsewhere/data/flockchase/zorlan.sav" ] || fail "no save in \$XDG_DATA_HOME/flockchase"
    [ -z "$(find "$prefix" -name '*.sav')" ] || fail "a save was written into the prefix"
    # Without its installed bird kinds it must stop: it read them from the prefix, not the source tree.
    mv "$prefix/share/flockchase/birds.json" "$prefix/share/flockchase/birds.json.away"
    status=0
    run > missing.txt 2>&1 || status=$?
    mv "$prefix/share/flockchase/birds.json.away" "$prefix/share/flockchase/birds.json"
    [ "$status" -ne 0 ] || fail "the installed program ran without its share/flockchase/birds.json"
    grep -q "birds.json" missing.txt || { cat missing.txt; fail "the missing file is not named"; }
    ;;
  desktop)
    desktop-file-validate "$2/share/applications/$id.desktop"
    ;;
  metainfo)
    appstreamcli validate --no-net --explain "$2/share/metainfo/$id.metainfo.xml"
    ;;
  clean)
    rm -rf "$2"
    ;;
  *) fail "unknown mode $mode" ;;
esac
