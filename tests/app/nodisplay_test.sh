#!/usr/bin/env bash
# The program started with no display to use: one line that names the problem, exit code 1,
# and none of Qt's plug-in text.
set -u
program=$1
fail=0
check() {
    local name=$1
    shift
    local out rc
    out=$(env "$@" "$program" 2>&1 </dev/null)
    rc=$?
    if [ "$rc" -ne 1 ]; then
        echo "$name: exit code $rc, expected 1"; fail=1
    fi
    if [ "$(printf '%s\n' "$out" | wc -l)" -ne 1 ] || [[ "$out" != "vantrak: "* ]]; then
        echo "$name: expected one line from vantrak, got:"; printf '%s\n' "$out"; fail=1
    fi
    if [[ "$out" == *"qt.qpa"* || "$out" == *"plugin"* ]]; then
        echo "$name: Qt's own text came out"; fail=1
    fi
    [[ "$out" == *"$EXPECT"* ]] || { echo "$name: \"$EXPECT\" not in: $out"; fail=1; }
}
EXPECT="neither DISPLAY nor WAYLAND_DISPLAY is set" \
    check "no display at all" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
EXPECT="cannot open the display \":4711\"" \
    check "a display nobody serves" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4711
[ "$fail" = 0 ] && echo "2 passed, 0 failed"
exit "$fail"
