# shellcheck shell=bash disable=SC2034  # the variables are for the test scripts
# Helpers for end-to-end tests of the real binary inside a private tmux server. A test script
# gets $1, the zemlok binary, and $2, the build folder:
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_init "$@"
#   cp "$E2E_SOURCE_DIR/event/Class.txt" "$E2E_WORK/"
#   e2e_start                          # zemlok in an 80 x 25 pane, current directory $E2E_WORK
#   e2e_wait_for "About"
#   e2e_click_on "  OK  "
#   e2e_keys M-f x                     # File / Exit
#   e2e_wait_exit; [ "$E2E_STATUS" = 0 ] || e2e_fail "status $E2E_STATUS"
#   e2e_assert_restored
#   e2e_pass
#
# Running:   e2e_start [VAR=VALUE ...], e2e_start_cmd COMMAND-LINE, e2e_start_shell, e2e_stop,
#            e2e_signal SIGNAL, e2e_program_pid, e2e_wait_exit [SECONDS] (sets E2E_STATUS),
#            e2e_stderr
# Input:     e2e_keys KEY..., e2e_type TEXT, e2e_mouse ROW COL [ACTION], e2e_click_on TEXT [ACTION],
#            e2e_double_click ROW COL, e2e_resize COLS LINES
# Steps:     e2e_close_about, e2e_exit_by_menu, e2e_end_by_menu, e2e_to_file_list NAME DOWNS,
#            e2e_open_data_file NAME DOWNS, e2e_name_box NAME, e2e_add_entrant FIRST LAST,
#            e2e_event_of_five TOOL, e2e_refused_class_file WHAT MESSAGE
# Screen:    e2e_screen, e2e_screen_colours, e2e_line ROW, e2e_cells ROW COL WIDTH, e2e_find TEXT,
#            e2e_attributes ROW COL WIDTH, e2e_look, e2e_wait_for TEXT [SECONDS], e2e_wait_gone
#            TEXT [SECONDS], e2e_expect_screen TEXT
# Checks:    e2e_assert_restored, e2e_fail MESSAGE, e2e_pass, e2e_roster_tools (sets $ROSTER,
#            zemlok-roster, and $TOOL, the tests' roster_tool, and fails without them)
# Variables: $ZEMLOK, $E2E_WORK (the program's current directory, empty at first), $E2E_TMP
#            (scratch space, not seen by the program), $E2E_SOURCE_DIR, $E2E_BUILD_DIR,
#            E2E_TIMEOUT (seconds per wait, 10), E2E_STDERR=tty (standard error on the screen).
#
# Rows and columns count from 0. Every wait gives up after E2E_TIMEOUT seconds and fails the
# test, printing the last screen. The tmux server and the temporary folders are removed on every
# way out.

E2E_TIMEOUT=${E2E_TIMEOUT:-10}
E2E_SOCKET="zemlok-e2e-$$"
E2E_SESSION="e2e"
E2E_PANE="e2e:0.0"
E2E_MARK_BEFORE="E2E-BEFORE-THE-PROGRAM"
E2E_MARK_AFTER="E2E-AFTER-THE-PROGRAM"

# e2e_init ZEMLOK BUILD_DIR: checks the arguments and tools, makes the temporary folders and sets
# the cleanup trap.
e2e_init() {
    ZEMLOK=${1:?usage: test ZEMLOK-BINARY BUILD-DIR}
    E2E_BUILD_DIR=${2:-}
    E2E_SOURCE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
    E2E_NAME=$(basename "$0" .sh)
    case "$ZEMLOK" in /*) ;; *) ZEMLOK="$PWD/$ZEMLOK" ;; esac
    [ -x "$ZEMLOK" ] || { echo "$E2E_NAME: no executable at $ZEMLOK" >&2; exit 1; }
    command -v tmux >/dev/null || { echo "$E2E_NAME: tmux is not installed" >&2; exit 1; }
    E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zemlok-e2e.XXXXXX")
    E2E_WORK="$E2E_TMP/work"
    E2E_HARNESS="$E2E_TMP/harness"  # status, standard error, terminal modes of the last run
    mkdir -p "$E2E_WORK" "$E2E_HARNESS"
    export ZEMLOK E2E_WORK
    trap e2e_cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM HUP
}

e2e_cleanup() {
    tmux -L "$E2E_SOCKET" kill-server >/dev/null 2>&1
    [ -n "${E2E_TMP:-}" ] && rm -rf "$E2E_TMP"
}

e2e_tmux() { tmux -L "$E2E_SOCKET" -f /dev/null "$@"; }

# e2e_fail MESSAGE: prints the message and the screen (when a pane runs) and ends the test.
e2e_fail() {
    echo "FAIL $E2E_NAME: $*" >&2
    if e2e_tmux has-session -t "$E2E_SESSION" 2>/dev/null; then
        echo "--- screen ---" >&2
        e2e_screen >&2
        echo "--------------" >&2
    fi
    if [ -s "$E2E_HARNESS/stderr" ]; then
        echo "--- standard error ---" >&2
        cat "$E2E_HARNESS/stderr" >&2
    fi
    exit 1
}

e2e_pass() {
    echo "PASS $E2E_NAME"
    exit 0
}

e2e_roster_tools() {
    ROSTER="$E2E_BUILD_DIR/zemlok-roster"
    TOOL="$E2E_BUILD_DIR/tests/e2e/roster_tool"
    [ -x "$ROSTER" ] || e2e_fail "no executable at $ROSTER"
    [ -x "$TOOL" ] || e2e_fail "no roster_tool in $E2E_BUILD_DIR/tests/e2e"
}

# e2e_start_cmd COMMAND-LINE: runs a sh command line in a new 80 x 25 pane (TERM=xterm-256color,
# LANG=C.UTF-8, current directory $E2E_WORK; $ZEMLOK names the binary). Around it the pane prints
# a marker before and after, and records the terminal modes before and after, the exit status
# ($E2E_STATUS after e2e_wait_exit) and, unless E2E_STDERR=tty, standard error (e2e_stderr).
e2e_start_cmd() {
    e2e_stop
    rm -f "$E2E_HARNESS"/*
    local errTarget="2>\"\$H/stderr\""
    [ "${E2E_STDERR:-file}" = tty ] && errTarget=""
    cat > "$E2E_HARNESS/run.sh" <<RUN
H='$E2E_HARNESS'
export TERM=xterm-256color LANG=C.UTF-8 ZEMLOK='$ZEMLOK' E2E_WORK='$E2E_WORK'
unset LC_ALL LC_CTYPE ESCDELAY
cd "\$E2E_WORK" || exit 1
printf '%s\n' '$E2E_MARK_BEFORE'
stty -g > "\$H/stty.before"
( $1 ) $errTarget
rc=\$?
stty -g > "\$H/stty.after"
printf '\n%s\n' '$E2E_MARK_AFTER'
echo "\$rc" > "\$H/status.new" && mv "\$H/status.new" "\$H/status"
exec sleep 3600
RUN
    local tries err
    for tries in 1 2 3; do
        err=$(e2e_tmux new-session -d -s "$E2E_SESSION" -x 80 -y 25 "bash $E2E_HARNESS/run.sh" \; \
            set -s escape-time 0 \; set -g window-size manual 2>&1) && return 0
        e2e_stop
        sleep 0.5
    done
    e2e_fail "cannot start tmux: $err"
}

# e2e_start [VAR=VALUE ...]: runs zemlok (no arguments) with these extra environment settings.
e2e_start() {
    local assign="" a
    for a in "$@"; do assign="$assign $(printf '%q' "$a")"; done
    e2e_start_cmd "env$assign \"\$ZEMLOK\""
}

# e2e_stop: ends the pane and the tmux server (e2e_start does it before starting again), and
# waits until the server has gone, so that the next one can take its socket.
e2e_stop() {
    local i
    e2e_tmux kill-server >/dev/null 2>&1 || return 0
    for (( i = 0; i < E2E_TIMEOUT * 10; ++i )); do
        e2e_tmux has-session >/dev/null 2>&1 || return 0
        sleep 0.1
    done
}

# e2e_screen: the pane's 25 lines as text.
e2e_screen() { e2e_tmux capture-pane -p -t "$E2E_PANE"; }

# e2e_screen_colours: the pane with its escape sequences (colours, bold), for colour checks.
e2e_screen_colours() { e2e_tmux capture-pane -p -e -t "$E2E_PANE"; }

# e2e_line N: line N (from 0) of the screen.
e2e_line() { e2e_screen | sed -n "$(( $1 + 1 ))p"; }

# e2e_find TEXT: "ROW COL" (cells from 0) of the first place the screen shows TEXT; fails when
# it is not there.
e2e_find() {
    local at
    at=$(e2e_screen | e2e_place_of "$1")
    [ -n "$at" ] || e2e_fail "the screen does not show \"$1\""
    echo "$at"
}

# e2e_place_of TEXT: "ROW COL" of the first place the screen text on stdin holds TEXT (counted in
# characters, so a cell is a column), or nothing.
e2e_place_of() {
    FIND="$1" perl -CSA -ne 'BEGIN { $f = $ENV{FIND}; utf8::decode($f) }
        my $i = index($_, $f); if ($i >= 0) { print $. - 1, " ", $i, "\n"; exit }'
}

# e2e_click_on TEXT [ACTION]: a mouse click (or ACTION, as for e2e_mouse) on the first cell of
# the first place the screen shows TEXT.
e2e_click_on() {
    local at
    at=$(e2e_find "$1") || exit 1
    # shellcheck disable=SC2086
    e2e_mouse $at "${2:-click}"
}

# e2e_cells ROW COL WIDTH: the text of WIDTH cells of a screen row from COL (cells from 0).
e2e_cells() {
    e2e_screen | ROW="$1" COL="$2" WIDTH="$3" perl -CS -ne \
        'if ($. - 1 == $ENV{ROW}) { chomp; my $t = substr($_, $ENV{COL}, $ENV{WIDTH}) // "";
         $t .= " " x ($ENV{WIDTH} - length $t); print "$t\n"; exit }'
}

# e2e_expect_at ROW COL TEXT: the screen holds TEXT from that cell on (counted in characters).
e2e_expect_at() {
    local got
    got=$(e2e_cells "$1" "$2" "${#3}")
    [ "$got" = "$3" ] || e2e_fail "row $1 col $2: expected \"$3\", got \"$got\""
}

# e2e_keys KEY...: tmux key names: Enter Tab BTab Escape Up Down Left Right Home End PPage NPage
# IC DC BSpace F1..F12, M-x for Alt+x, C-x for Ctrl+x, or plain text words.
e2e_keys() { e2e_tmux send-keys -t "$E2E_PANE" "$@" || e2e_fail "send-keys $*"; }

# e2e_type TEXT: the text typed literally.
e2e_type() { e2e_tmux send-keys -t "$E2E_PANE" -l -- "$1" || e2e_fail "type $1"; }

# e2e_mouse ROW COL [press|release|click|wheelup|wheeldown] (cells from 0): an xterm SGR mouse
# report, as the terminal sends it when mouse tracking is on.
e2e_mouse() {
    [[ "${1:-}" =~ ^[0-9]+$ && "${2:-}" =~ ^[0-9]+$ ]] || e2e_fail "e2e_mouse: bad cell \"$1\" \"$2\""
    local row=$(( $1 + 1 )) col=$(( $2 + 1 )) what=${3:-click} seq
    case "$what" in
        press) seq="\033[<0;$col;${row}M" ;;
        release) seq="\033[<0;$col;${row}m" ;;
        click) seq="\033[<0;$col;${row}M\033[<0;$col;${row}m" ;;
        wheelup) seq="\033[<64;$col;${row}M" ;;
        wheeldown) seq="\033[<65;$col;${row}M" ;;
        *) e2e_fail "e2e_mouse: unknown action $what" ;;
    esac
    local hex
    hex=$(printf '%b' "$seq" | od -An -tx1 | tr -s ' \n' ' ')
    # shellcheck disable=SC2086
    e2e_tmux send-keys -t "$E2E_PANE" -H $hex || e2e_fail "mouse $*"
}

# e2e_double_click ROW COL: two clicks at once.
e2e_double_click() { e2e_mouse "$1" "$2" click; e2e_mouse "$1" "$2" click; }

# e2e_resize COLS LINES: the pane's new size.
e2e_resize() { e2e_tmux resize-window -t "$E2E_SESSION" -x "$1" -y "$2" || e2e_fail "resize $*"; }


# e2e_wait_for TEXT [SECONDS]: until the screen shows TEXT (a fixed string).
e2e_wait_for() {
    local text=$1 limit=$(( ${2:-$E2E_TIMEOUT} * 10 )) i
    for (( i = 0; i < limit; ++i )); do
        e2e_screen 2>/dev/null | grep -qF -- "$text" && return 0
        sleep 0.1
    done
    e2e_fail "the screen never showed \"$text\""
}

# e2e_wait_gone TEXT [SECONDS]: until the screen no longer shows TEXT.
e2e_wait_gone() {
    local text=$1 limit=$(( ${2:-$E2E_TIMEOUT} * 10 )) i
    for (( i = 0; i < limit; ++i )); do
        e2e_screen 2>/dev/null | grep -qF -- "$text" || return 0
        sleep 0.1
    done
    e2e_fail "the screen still shows \"$text\""
}

# e2e_expect_screen TEXT: the screen shows TEXT now.
e2e_expect_screen() { e2e_screen | grep -qF -- "$1" || e2e_fail "the screen does not show \"$1\""; }

# e2e_wait_exit [SECONDS]: until the program has ended; sets E2E_STATUS to its exit status.
e2e_wait_exit() {
    local limit=$(( ${1:-$E2E_TIMEOUT} * 10 )) i
    for (( i = 0; i < limit; ++i )); do
        if [ -f "$E2E_HARNESS/status" ]; then
            E2E_STATUS=$(cat "$E2E_HARNESS/status")
            return 0
        fi
        sleep 0.1
    done
    e2e_fail "the program did not end"
}

# e2e_stderr: what the program wrote to standard error (E2E_STDERR=file, the default).
e2e_stderr() { cat "$E2E_HARNESS/stderr" 2>/dev/null; }

# e2e_program_pid: the process id of the running zemlok in the pane (empty when none).
e2e_program_pid() { e2e_program_pid_under "$(e2e_tmux display -p -t "$E2E_PANE" '#{pane_pid}' 2>/dev/null)"; }

# e2e_program_pid_under PID: the process id of the running zemlok among PID and its descendants.
e2e_program_pid_under() {
    local queue=$1 pid child
    while [ -n "$queue" ]; do
        # shellcheck disable=SC2086  # a list of process ids
        set -- $queue
        pid=$1
        shift
        queue="$*"
        if [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$(readlink -f "$ZEMLOK")" ]; then
            echo "$pid"
            return 0
        fi
        for child in $(pgrep -P "$pid"); do queue="$queue $child"; done
    done
}

# e2e_signal SIGNAL: sends a signal (TERM, INT, HUP ...) to the running zemlok.
e2e_signal() {
    local pid
    pid=$(e2e_program_pid)
    [ -n "$pid" ] || e2e_fail "no program to signal"
    kill -s "$1" "$pid" || e2e_fail "kill -s $1 $pid"
}

# e2e_assert_restored: after the program ended, the terminal is as before: the same line
# settings, the main screen back (the text printed before is there), no mouse tracking, the
# cursor visible and the cursor keys in normal mode.
e2e_assert_restored() {
    e2e_wait_for "$E2E_MARK_AFTER"
    cmp -s "$E2E_HARNESS/stty.before" "$E2E_HARNESS/stty.after" \
        || e2e_fail "terminal modes not restored: $(cat "$E2E_HARNESS/stty.before") / $(cat "$E2E_HARNESS/stty.after")"
    e2e_expect_screen "$E2E_MARK_BEFORE"
    local flags
    flags=$(e2e_tmux display -p -t "$E2E_PANE" \
        'alt=#{alternate_on} mouse=#{mouse_any_flag}#{mouse_button_flag}#{mouse_standard_flag}#{mouse_all_flag} cursor=#{cursor_flag} keypad=#{keypad_cursor_flag}')
    [ "$flags" = "alt=0 mouse=0000 cursor=1 keypad=0" ] || e2e_fail "terminal state not restored: $flags"
}

# e2e_start_shell: an interactive bash (prompt "$ ", job control on) in a new 80 x 25 pane, in
# $E2E_WORK, with TERM=xterm-256color and LANG=C.UTF-8; commands are typed into it (e2e_type,
# e2e_keys Enter). For suspending and continuing the program as a job.
e2e_start_shell() {
    e2e_stop
    cat > "$E2E_HARNESS/shell.sh" <<RUN
cd '$E2E_WORK' || exit 1
exec env -i HOME='$E2E_TMP' PATH='$PATH' TERM=xterm-256color LANG=C.UTF-8 ZEMLOK='$ZEMLOK' \
    PS1='$ ' HISTFILE= bash --norc --noprofile -i
RUN
    e2e_tmux new-session -d -s "$E2E_SESSION" -x 80 -y 25 "bash $E2E_HARNESS/shell.sh" \; \
        set -s escape-time 0 \; set -g window-size manual >/dev/null 2>&1 || e2e_fail "cannot start tmux"
    e2e_wait_for '$'
}

# e2e_cells_parse MODE: reads capture-pane -e output and prints each line as cells. MODE attrs:
# one digit per cell, 1 bold + 2 underlined + 4 reversed. MODE look: per line the text, then for
# each cell its background, text colour and attribute digit as three characters (colours as a hex
# digit for the 16 colours, "x" for the terminal's default, "?" for others), the text colour of a
# blank cell as ".", since it cannot be seen. The rendition goes on from one line to the next, as
# capture-pane sets it only where it changes.
e2e_cells_parse() {
    MODE="$1" perl -CS -ne '
        BEGIN { our ($bold, $under, $rev, $fg, $bg) = (0, 0, 0, "x", "x"); }
        our ($bold, $under, $rev, $fg, $bg);
        chomp;
        my ($text, $attrs, $look) = ("", "", "");
        my $colour = sub { my $n = shift; return $n < 16 ? sprintf("%x", $n) : "?" };
        while (length) {
            if (s/^\e\[([0-9;:]*)m//) {
                my @params = split /;/, ($1 eq "" ? "0" : $1);
                while (@params) {
                    my ($n, $sub) = split /:/, shift @params;
                    $n = 0 if !defined $n || $n eq "";
                    if ($n == 0) { ($bold, $under, $rev, $fg, $bg) = (0, 0, 0, "x", "x") }
                    elsif ($n == 1) { $bold = 1 }
                    elsif ($n == 4) { $under = (defined $sub && $sub eq "0") ? 0 : 1 }
                    elsif ($n == 7) { $rev = 1 }
                    elsif ($n == 22) { $bold = 0 }
                    elsif ($n == 24) { $under = 0 }
                    elsif ($n == 27) { $rev = 0 }
                    elsif ($n >= 30 && $n <= 37) { $fg = $colour->($n - 30) }
                    elsif ($n >= 90 && $n <= 97) { $fg = $colour->($n - 82) }
                    elsif ($n >= 40 && $n <= 47) { $bg = $colour->($n - 40) }
                    elsif ($n >= 100 && $n <= 107) { $bg = $colour->($n - 92) }
                    elsif ($n == 39) { $fg = "x" }
                    elsif ($n == 49) { $bg = "x" }
                    elsif ($n == 38 || $n == 48 || $n == 58) {
                        my $kind = shift(@params) // 0;
                        my $c = "?";
                        if ($kind == 5) { $c = $colour->(shift(@params) // 99) } elsif ($kind == 2) { splice @params, 0, 3 }
                        $fg = $c if $n == 38;
                        $bg = $c if $n == 48;
                    }
                }
                next;
            }
            next if s/^\e\[[0-9;?]*[A-Za-z]// || s/^\e.//;
            s/^(.)//s;
            my $ch = $1;
            my $a = $bold + 2 * $under + 4 * $rev;
            $text .= $ch;
            $attrs .= $a;
            $look .= $bg . ($ch eq " " ? "." : $fg) . $a;
        }
        if ($ENV{MODE} eq "attrs") { print $attrs . ("0" x 200), "\n" } else { print "$text|$look\n" }'
}

# e2e_attributes ROW COL WIDTH: the video attributes of WIDTH cells of a screen row from COL, one
# digit per cell: 1 bold + 2 underlined + 4 reversed (0 for none).
e2e_attributes() {
    e2e_screen_colours | e2e_cells_parse attrs | sed -n "$(( $1 + 1 ))p" | cut -c "$(( $2 + 1 ))-$(( $2 + $3 ))"
}

# e2e_look: the whole screen as it looks: text, colours and attributes of every cell (see
# e2e_cells_parse), to compare two moments of a run.
e2e_look() { e2e_screen_colours | e2e_cells_parse look; }

# e2e_close_about: the About box shown at the start closed with Enter, the main window there.
e2e_close_about() {
    e2e_wait_for "About"
    e2e_keys Enter
    e2e_wait_for "Entrants"
}

# e2e_exit_by_menu: File/Exit, then the run must end with status 0 and the terminal restored.
e2e_exit_by_menu() {
    e2e_end_by_menu
    e2e_assert_restored
}

# e2e_end_by_menu: File/Exit, then the run must end with status 0 (the terminal's restoring not
# checked: for a run whose start the pane no longer shows).
e2e_end_by_menu() {
    e2e_keys M-f
    e2e_wait_for "Exit"
    e2e_keys x
    e2e_wait_exit
    [ "$E2E_STATUS" = 0 ] || e2e_fail "File/Exit ended with status $E2E_STATUS: $(e2e_stderr)"
}

# e2e_name_box NAME: what the file dialog's name box shows, without the focus, of the composed
# path of the file NAME of $E2E_WORK: its first 35 characters after the box's "[" (under /tmp
# they reach seven characters into NAME).
e2e_name_box() {
    local path="$E2E_WORK/$1"
    printf '[%s' "${path:0:35}"
}

# e2e_to_file_list NAME DOWNS: from the main window, File/Open, two Tabs to the file list and
# DOWNS Down keys to the file NAME of $E2E_WORK, which the dialog's composed path then shows.
e2e_to_file_list() {
    local i
    e2e_keys M-f
    e2e_wait_for "Open..."
    e2e_keys o
    e2e_wait_for "Open File"
    e2e_wait_for "$1"
    e2e_keys Tab Tab
    for (( i = 0; i < $2; ++i )); do e2e_keys Down; done
    e2e_wait_for "$(e2e_name_box "$1")"
}

# e2e_open_data_file NAME DOWNS: e2e_to_file_list, then Alt+O, until the caption names the file.
e2e_open_data_file() {
    e2e_to_file_list "$@"
    e2e_keys M-o
    e2e_wait_for "Filename is $1"
}

# e2e_refused_class_file WHAT MESSAGE: a run whose Class.txt is refused shows MESSAGE before any
# window, ends with status 1 after Enter and gives the terminal back; standard error names the
# file. Class.txt is removed afterwards.
e2e_refused_class_file() {
    e2e_start
    e2e_wait_for "$2" 5
    e2e_screen | grep -qF "Motor Club" && e2e_fail "$1: the About box is shown"
    e2e_screen | grep -qF "Entrants" && e2e_fail "$1: the main window is shown"
    e2e_keys Enter
    e2e_wait_exit
    [ "$E2E_STATUS" = 1 ] || e2e_fail "$1: status $E2E_STATUS"
    e2e_assert_restored
    [ "$(e2e_stderr)" = "zemlok: Class.txt: $2" ] || e2e_fail "$1: standard error: $(e2e_stderr)"
    rm -f "$E2E_WORK/Class.txt"
}

# e2e_event_of_five TOOL: the event folder of three classes ("Stock", "Modified", "Open") and
# event.dat of five entrants (two named Lee, three in run groups), written with the roster
# tool TOOL.
e2e_event_of_five() {
    printf 'Stock\r\nModified\r\nOpen\r\n' > "$E2E_WORK/Class.txt"
    # first|last|car|class|group|lap
    "$1" write "$E2E_WORK/event.dat" <<'DATA' || e2e_fail "cannot write the data file"
Ann|Lee|11|1|2|80
Bob|Adams|12|0|1|90
Cy|Moss|13|1|1|70
Di|Baker|14|2|0|60
Ed|Lee|15|1|0|75
DATA
}

# e2e_add_entrant FIRST LAST: from the main window, Edit/Add Individual with the two names typed
# and Enter, until the list shows the new entrant.
e2e_add_entrant() {
    e2e_keys M-e
    e2e_wait_for "Add Individual..."
    e2e_keys a
    e2e_wait_for "Add Entrant"
    e2e_type "$1"
    e2e_keys Tab
    e2e_type "$2"
    e2e_keys Enter
    e2e_wait_gone "Add Entrant"
    e2e_wait_for "$1 $2"
}
