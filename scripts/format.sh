#!/usr/bin/env bash
# Checks or applies .clang-format to C++ files.
#   scripts/format.sh            check the files changed against main (committed, staged or not)
#   scripts/format.sh --fix      format those files in place
#   scripts/format.sh --all      check every tracked file (add --fix to format them all)
#   scripts/format.sh FILE...    check just these (add --fix to format them)
# Exits 1 when a checked file is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "format.sh: clang-format is not installed (apt-get install clang-format)" >&2; exit 2; }

fix=0 all=0 files=()
for arg in "$@"; do
  case "$arg" in
    --fix) fix=1 ;;
    --all) all=1 ;;
    -h|--help) sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) files+=("$arg") ;;
  esac
done

is_cpp() { [[ "$1" =~ \.(cpp|h)$ ]] && [ -f "$1" ]; }
if ((all)); then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
elif ((${#files[@]} == 0)); then
  base=$(git merge-base HEAD main 2>/dev/null || git rev-parse HEAD)
  mapfile -t candidates < <({ git diff --name-only "$base"; git ls-files --others --exclude-standard; } | sort -u)
  for f in "${candidates[@]}"; do is_cpp "$f" && files+=("$f"); done
fi
((${#files[@]})) || { echo "format.sh: nothing to check"; exit 0; }

if ((fix)); then
  clang-format -i --style=file "${files[@]}"
  echo "format.sh: formatted ${#files[@]} file(s)"
else
  clang-format --dry-run --Werror --style=file "${files[@]}" && echo "format.sh: ${#files[@]} file(s) formatted"
fi
