#!/usr/bin/env bash
# Builds everything and runs the tests. Options go to ctest, for example: ./test.sh -R LegalCards
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

scripts/build release
ctest --preset release --parallel "$(nproc)" "$@"
