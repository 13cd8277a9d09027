#!/usr/bin/env bash
# The game as a new player meets it: installed into an empty prefix, started with an empty data
# folder in a real X window (Xvfb), and driven with a real mouse (xdotool) from the first launch
# to a won training level. Pictures of each step land in the output folder.
#   tools/window_journey.sh <build folder> <output folder>
set -euo pipefail
build="$1"
out="$2"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'kill "${game_pid:-}" "${x_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null

# A display of our own: the first free number from 90 on.
display=90
while [[ -e "/tmp/.X11-unix/X$display" || -e "/tmp/.X$display-lock" ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
x_pid=$!
export DISPLAY=":$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

mkdir -p "$work/data"
XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy "$work/prefix/bin/bopvex" >"$out/game.out" 2>&1 &
game_pid=$!
data="$work/data/bopvex"

window=""
for _ in $(seq 100); do
    window="$(xdotool search --name '^Bopvex$' 2>/dev/null | head -1 || true)"
    [[ -n "$window" ]] && break
    sleep 0.2
done
[[ -n "$window" ]] || { echo "window journey: the game opened no window"; exit 1; }

fail() {
    echo "window journey: $1 (pictures and the log are in $out)"
    cp "$data/log.txt" "$out/" 2>/dev/null || true
    exit 1
}

# Positions are in the window's points; the window opens at 540 x 960 on this screen.
click() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1
    sleep 0.08
    xdotool mouseup 1
}
hold() {  # x y seconds: press, wait, let go where it was pressed
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1
    sleep "$3"
    xdotool mouseup 1
}
picture() {
    rm -f "$data/capture.png"
    xdotool key --window "$window" F12
    for _ in $(seq 30); do [[ -f "$data/capture.png" ]] && break; sleep 0.1; done
    cp "$data/capture.png" "$out/$1.png" 2>/dev/null || true
}
happened() {  # an analytics event name: waits up to 10 s for it in either of the game's logs
    for _ in $(seq 100); do
        grep -qs "\"name\":\"$1\"" "$data/analytics_game.jsonl" "$data/analytics_cloud.jsonl" && return 0
        sleep 0.1
    done
    return 1
}
at() {  # waits until $1 seconds have passed since $started
    local wait
    wait=$(awk -v until="$1" -v since="$started" -v now="$(date +%s.%N)" 'BEGIN { print until - (now - since) }')
    if awk -v w="$wait" 'BEGIN { exit !(w > 0) }'; then sleep "$wait"; fi
}

happened "Boot to Menu" || fail "the menu never opened"
sleep 1
picture 1-greeting
click 270 466            # the first launch's greeting: OK
sleep 0.5
picture 2-menu
click 188 396            # Play: the training list
sleep 1
picture 3-training
click 200 198            # the first training level, First Jump
happened "Menu to Playmode" || fail "the level never opened"
started=$(date +%s.%N)
# The camera keeps the robot at (270, 382); a cell is about 27 points. Holding below and behind the
# robot and letting go sends it up and forward: two such jumps clear the wall and reach the finish
# (the later two are spare, for a slow machine).
at 1.0; hold 240 440 0.3
at 2.6; hold 240 440 0.3
at 4.2; hold 240 440 0.3
at 5.8; hold 240 440 0.3
happened GameWin || { picture 4-no-win; fail "the first training level was not won"; }
sleep 0.5
picture 4-won
echo "window journey: first launch to a won level in a real window"
