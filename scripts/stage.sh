#!/usr/bin/env bash
# Stages the shipped program folder (share/) into the working program folder, adding only what is
# missing: a user's lists, options and pirate table there are never overwritten.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:-${TALLYHAND_HOME:-$HOME/.local/share/Tallyhand}}
mkdir -p "$target"
cp -rn "$root/share/." "$target/"
echo "$target"
