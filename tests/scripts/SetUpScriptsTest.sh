#!/usr/bin/env bash
# Usage: SetUpScriptsTest.sh SOURCE_FOLDER. Runs copies of the set-up scripts among stand-ins for the tools they call.
set -euo pipefail
source_folder=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
faults=0
fail() {
    echo "FAILED: $*"
    faults=$((faults + 1))
}

# Two games started together each run scripts/build: whatever it does, it does while holding the build folder's lock.
mkdir -p "$work/repo/scripts" "$work/tools"
cp "$source_folder/scripts/build" "$work/repo/scripts/"
whether_locked='if flock -n build/.lock true; then echo unlocked; else echo locked; fi >> build/seen'
printf '#!/usr/bin/env bash\n%s\n' "$whether_locked" > "$work/repo/scripts/install-packages"
printf '#!/usr/bin/env bash\n%s\n' "$whether_locked" > "$work/tools/cmake"
chmod +x "$work/repo/scripts/install-packages" "$work/tools/cmake"
PATH="$work/tools:$PATH" "$work/repo/scripts/build" release vantorra
seen=$(tr '\n' ' ' < "$work/repo/build/seen")
[[ $seen == "locked locked locked " ]] || fail "the install, configure and build saw the lock as: $seen"

# On a Debian installed with a root password there is no sudo: the install asks su, and says what to run if that fails.
mkdir -p "$work/packages/scripts" "$work/bare" "$work/out"
chmod 777 "$work/out"  # the install runs as a player, who may write only here
cp "$source_folder/scripts/install-packages" "$work/packages/scripts/"
echo "vantorra-no-such-package" > "$work/packages/packages.txt"
for tool in bash dirname dpkg-query grep; do ln -s "$(command -v "$tool")" "$work/bare/$tool"; done
printf '#!/bin/sh\necho "$*" >> "%s"\nexit 1\n' "$work/out/su-asked" > "$work/bare/su"
chmod +x "$work/bare/su"
as_player=()
((EUID != 0)) || as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
status=0
"${as_player[@]}" env PATH="$work/bare" bash "$work/packages/scripts/install-packages" 2> "$work/out/said" || status=$?
((status == 1)) || fail "the install without sudo ended with $status"
grep -qx "root -c apt-get update -qq " "$work/out/su-asked" 2>/dev/null || fail "su was not asked to update the package lists"
grep -q "As root, run: apt-get install vantorra-no-such-package" "$work/out/said" || fail "it said: $(cat "$work/out/said")"

((faults == 0)) || exit 1
echo "the build holds its lock, and the install falls back to su"
