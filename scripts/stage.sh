#!/usr/bin/env bash
# Stages the shipped program folder (share/) into the working program folder, adding only what is
# missing: a user's lists, options and pirate table there are never overwritten.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:-${TALLYHAND_HOME:-$HOME/.local/share/Tallyhand}}
mkdir -p "$target"
# An installed demo stages the package's shipped folder with the package's check.
cp -rn "${TALLYHAND_SHIPPED:-$root/share}/." "$target/"
# Check the folder the way start-up will, creating an empty pirate table when none was shipped, so
# the staged folder always opens. Its report goes to stderr: stdout carries only the folder path.
build=${TALLYHAND_BUILD_DIR:-$root/build}
check=${TALLYHAND_CHECK:-$build/tools/check/tallyhand-check}
if [[ ! -x "$check" ]]; then
    echo "stage.sh: $check is missing; build first (scripts/build.sh)" >&2
    exit 1
fi
"$check" --folder "$target" --create-table >&2
echo "$target"
