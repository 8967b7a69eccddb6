#!/usr/bin/env bash
# Builds the game and starts it. Options go to the game: see ./run.sh --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/scripts/build" release vantorra
exec "$root/build/release/bin/vantorra" "$@"
