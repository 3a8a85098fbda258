# shellcheck shell=bash
# Helpers for end-to-end tests in a real xterm on a private virtual X display (Xvfb), driven by
# real key presses and mouse clicks (xdotool, through the XTEST extension). Source after lib.sh:
#
#   source "$(dirname "$0")/lib.sh"
#   source "$(dirname "$0")/xterm_lib.sh"
#   e2e_init "$@"
#   xterm_init                       # Xvfb on a display number of its own
#   xterm_start '"$ZEMLOK"'          # a sh command line in an 80 x 25 xterm, in $E2E_WORK
#   xterm_wait_for "About"
#   xterm_click_on "  OK  "
#   xterm_keys alt+f x               # xdotool key names
#   xterm_wait_exit; [ "$E2E_STATUS" = 0 ] || e2e_fail "status $E2E_STATUS"
#
# Running:  xterm_start COMMAND-LINE, xterm_stop, xterm_wait_exit [SECONDS] (sets E2E_STATUS)
# Input:    xterm_keys KEY..., xterm_type TEXT, xterm_click ROW COL [COUNT], xterm_click_on TEXT
#           [COUNT], xterm_wheel ROW COL up|down [TURNS]
# Screen:   xterm_screen, xterm_find TEXT, xterm_wait_for TEXT [SECONDS], xterm_wait_gone TEXT
# Modes:    xterm_modes_before, xterm_modes_after: the terminal's answers (1 set, 2 reset) to a
#           query of the modes in XTERM_QUERIED_MODES, asked by the shell before and after the
#           command ran, as "MODE=ANSWER" words.
#
# The xterm runs with its default settings, but for a fixed font (XTERM_FONT, an X core font name;
# "fixed" unless set) and a key that writes its screen to a file (Ctrl+Shift+F12, xterm's
# print-immediate action, which the program never sees). Xvfb and the xterm are stopped on every
# way out.

XTERM_QUERIED_MODES="1036 1000 1002 1003 1006 1049"

# xterm_init: checks the tools, starts Xvfb on a free display number and extends the cleanup.
xterm_init() {
    local tool
    for tool in Xvfb xterm xdotool; do
        command -v "$tool" >/dev/null || e2e_fail "$tool is not installed"
    done
    XTERM_DUMPS="$E2E_TMP/dumps"
    mkdir -p "$XTERM_DUMPS"
    trap 'xterm_cleanup; e2e_cleanup' EXIT
    # Xvfb picks the first free display number itself and writes it to the descriptor once it
    # accepts clients.
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3> "$E2E_TMP/display" > "$E2E_TMP/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local i
    for (( i = 0; i < E2E_TIMEOUT * 10; ++i )); do
        [ -s "$E2E_TMP/display" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || e2e_fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
        sleep 0.1
    done
    [ -s "$E2E_TMP/display" ] || e2e_fail "Xvfb gave no display number"
    export DISPLAY=":$(tr -dc 0-9 < "$E2E_TMP/display")"
}

xterm_cleanup() {
    xterm_stop
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
        XVFB_PID=""
    fi
}

# xterm_stop: closes the xterm (the program in it gets SIGHUP) and waits until it has gone.
xterm_stop() {
    if [ -n "${XTERM_PID:-}" ]; then
        kill "$XTERM_PID" 2>/dev/null
        wait "$XTERM_PID" 2>/dev/null
        XTERM_PID=""
    fi
}

# xterm_start COMMAND-LINE: runs a sh command line in a new 80 x 25 xterm (TERM=xterm,
# LANG=C.UTF-8, current directory $E2E_WORK, $ZEMLOK the binary). The shell around it asks the
# terminal for its modes before and after, and records the exit status and standard error.
xterm_start() {
    xterm_stop
    rm -f "$E2E_HARNESS"/*
    cat > "$E2E_HARNESS/xrun.sh" <<RUN
H='$E2E_HARNESS'
export ZEMLOK='$ZEMLOK' E2E_WORK='$E2E_WORK'
unset LC_ALL LC_CTYPE ESCDELAY
# query FILE: DECRQM for each mode; the reply is ESC [ ? MODE ; ANSWER \$ y.
query() {
    local saved mode reply
    saved=\$(stty -g)
    stty raw -echo
    for mode in $XTERM_QUERIED_MODES; do
        printf '\033[?%s\$p' "\$mode"
        reply=""
        IFS= read -r -t 5 -d y reply
        reply=\${reply##*;}
        printf '%s=%s ' "\$mode" "\${reply%\\\$}" >> "\$1"
    done
    stty "\$saved"
}
cd "\$E2E_WORK" || exit 1
query "\$H/modes.before"
( $1 ) 2>"\$H/stderr"
rc=\$?
query "\$H/modes.after"
echo "\$rc" > "\$H/status.new" && mv "\$H/status.new" "\$H/status"
exec sleep 3600
RUN
    LANG=C.UTF-8 xterm -geometry 80x25+0+0 -b 2 -fn "${XTERM_FONT:-fixed}" -tn xterm \
        -xrm 'XTerm*metaSendsEscape: false' -xrm 'XTerm*eightBitInput: true' \
        -xrm "XTerm*printFileImmediate: $XTERM_DUMPS/screen" -xrm 'XTerm*printOptsImmediate: 1' \
        -xrm 'XTerm*printModeImmediate: 0' \
        -xrm 'XTerm.VT100.translations: #override Ctrl Shift <Key>F12: print-immediate()' \
        -e bash "$E2E_HARNESS/xrun.sh" > "$E2E_TMP/xterm.log" 2>&1 &
    XTERM_PID=$!
    XTERM_WINDOW=$(timeout "$E2E_TIMEOUT" xdotool search --sync --onlyvisible --class xterm | head -1) \
        || e2e_fail "no xterm window: $(cat "$E2E_TMP/xterm.log")"
    local WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$XTERM_WINDOW")"
    # The cells lie inside a border of 2 pixels.
    XTERM_CELL_W=$(( (WIDTH - 4) / 80 ))
    XTERM_CELL_H=$(( (HEIGHT - 4) / 25 ))
    [ "$XTERM_CELL_W" -gt 0 ] && [ "$XTERM_CELL_H" -gt 0 ] || e2e_fail "odd xterm size ${WIDTH}x${HEIGHT}"
    # The pointer over the window gives it the keyboard (there is no window manager).
    xdotool mousemove --window "$XTERM_WINDOW" 1 1
    xdotool windowfocus --sync "$XTERM_WINDOW" 2>/dev/null || true
}

# xterm_screen: the xterm's 25 lines as text.
xterm_screen() {
    local i dump
    rm -f "$XTERM_DUMPS"/*
    xdotool key ctrl+shift+F12 || e2e_fail "cannot ask xterm for its screen"
    for (( i = 0; i < 50; ++i )); do
        dump=$(find "$XTERM_DUMPS" -type f | head -1)
        if [ -n "$dump" ] && [ "$(wc -l < "$dump")" -ge 25 ]; then
            cat "$dump"
            return 0
        fi
        sleep 0.05
    done
    e2e_fail "xterm wrote no screen"
}

# xterm_find TEXT: "ROW COL" of the first place the screen shows TEXT; fails when it is not there.
xterm_find() {
    local at
    at=$(xterm_screen | e2e_place_of "$1")
    [ -n "$at" ] || xterm_fail "the screen does not show \"$1\""
    echo "$at"
}

# xterm_fail MESSAGE: fails the test with the xterm's screen.
xterm_fail() {
    echo "--- xterm screen ---" >&2
    xterm_screen >&2 || true
    e2e_fail "$*"
}

xterm_wait_for() {
    local limit=$(( ${2:-$E2E_TIMEOUT} * 5 )) i
    for (( i = 0; i < limit; ++i )); do
        xterm_screen | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    xterm_fail "the screen never showed \"$1\""
}

xterm_wait_gone() {
    local limit=$(( ${2:-$E2E_TIMEOUT} * 5 )) i
    for (( i = 0; i < limit; ++i )); do
        xterm_screen | grep -qF -- "$1" || return 0
        sleep 0.1
    done
    xterm_fail "the screen still shows \"$1\""
}

# xterm_keys KEY...: real key presses (xdotool names: alt+f, Return, Escape, Tab, Down ...).
xterm_keys() { xdotool key --delay 30 "$@" || e2e_fail "xdotool key $*"; }

# xterm_type TEXT: the text typed.
xterm_type() { xdotool type --delay 30 -- "$1" || e2e_fail "xdotool type $1"; }

# xterm_point ROW COL: the pointer to the middle of that cell.
xterm_point() {
    xdotool mousemove --window "$XTERM_WINDOW" $(( 2 + $2 * XTERM_CELL_W + XTERM_CELL_W / 2 )) \
        $(( 2 + $1 * XTERM_CELL_H + XTERM_CELL_H / 2 )) || e2e_fail "mousemove $*"
}

# xterm_click ROW COL [COUNT]: COUNT (1) clicks of the left button on a cell, 80 ms apart.
xterm_click() {
    xterm_point "$1" "$2"
    xdotool click --repeat "${3:-1}" --delay 80 1 || e2e_fail "click $*"
}

# xterm_click_on TEXT [COUNT]: clicks on the first cell of the first place the screen shows TEXT.
xterm_click_on() {
    local at
    at=$(xterm_find "$1") || exit 1
    # shellcheck disable=SC2086
    xterm_click $at "${2:-1}"
}

# xterm_wheel ROW COL up|down [TURNS]: turns of the mouse wheel over a cell.
xterm_wheel() {
    local button=5
    [ "$3" = up ] && button=4
    xterm_point "$1" "$2"
    xdotool click --repeat "${4:-1}" --delay 80 "$button" || e2e_fail "wheel $*"
}

# xterm_wait_exit [SECONDS]: until the command has ended; sets E2E_STATUS.
xterm_wait_exit() { e2e_wait_exit "$@"; }

xterm_modes_before() { cat "$E2E_HARNESS/modes.before" 2>/dev/null; }
xterm_modes_after() {
    local i
    for (( i = 0; i < E2E_TIMEOUT * 10; ++i )); do
        [ -f "$E2E_HARNESS/status" ] && break
        sleep 0.1
    done
    cat "$E2E_HARNESS/modes.after" 2>/dev/null
}
