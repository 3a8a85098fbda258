#!/usr/bin/env bash
# The screens of the start in a real terminal are, cell for cell, the screens the program drew:
# the About box over the desktop, then the main window (whose "Entrants" stands in grey on
# black, the colours that may need pair 0). Every character, colour and video attribute as each
# kind of terminal can show it: colour terminals with pairs to spare (where pair 0 is left to the
# terminal's own colours) and without (where it must show grey on black), terminals without
# colours, and a locale without UTF-8. The tool startup_screen runs the program headless in the
# same folder and prints what the terminal must show, from the terminal description's colours
# and pairs; the pane's cells are read back as e2e_look reads them, with the blanks at the end of
# a row, which a terminal fills in the colours in force (so the cells are captured with -N).
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
TOOL="$(cd "$E2E_BUILD_DIR" && pwd)/tests/e2e/startup_screen"
[ -x "$TOOL" ] || e2e_fail "no startup_screen in $E2E_BUILD_DIR/tests/e2e"
cp "$E2E_SOURCE_DIR/event/Class.txt" "$E2E_WORK/"

# The look with the bold of blank cells left out, which no terminal shows (and ncurses may draw a
# blank by erasing it, without bold).
visible() { perl -CS -ne 'chomp; my ($t, $l) = split /\|/, $_, 2; $l =~ s/(.)\.(\d)/$1 . "." . ($2 & 6)/ge; print "$t|$l\n"'; }

# expect_drawn WHICH: the pane shows the screen WHICH (about, main) as the program drew it.
expect_drawn() {
    local drawn want got
    drawn=$(cd "$E2E_WORK" && "$TOOL" "$colours" "$pairs" "$charset" "$1") || e2e_fail "startup_screen $1 for $case"
    want=$(visible <<< "$drawn")
    sleep 0.3
    got=$(e2e_tmux capture-pane -p -e -N -t "$E2E_PANE" | e2e_cells_parse look | visible)
    if [ "$got" != "$want" ]; then
        echo "--- TERM=$term LANG=$lang, $1: rows that differ (the terminal's, then the program's) ---" >&2
        diff <(echo "$got") <(echo "$want") >&2
        e2e_fail "TERM=$term LANG=$lang: the $1 screen differs from the one the program drew"
    fi
}

cases=(
    "xterm-256color C.UTF-8"  # 16 x 16 pairs and more: pair 0 the terminal's own colours
    "tmux-256color C.UTF-8"
    "xterm C.UTF-8"           # 8 colours, 64 pairs: folded, bright text bold, pair 0 grey on black
    "screen C.UTF-8"
    "vt220 C.UTF-8"           # no colours: reverse, bold and underline
    "xterm-mono C.UTF-8"
    "xterm-256color C"        # no UTF-8: frames in ASCII
    "vt220 C"
)
for case in "${cases[@]}"; do
    read -r term lang <<< "$case"
    colours=$(tput -T "$term" colors) || e2e_fail "no terminal description of $term"
    pairs=$(tput -T "$term" pairs)
    charset=utf8
    [ "$lang" = C ] && charset=ascii
    e2e_start "TERM=$term" "LANG=$lang"
    e2e_wait_for "Version 1.0"
    expect_drawn about
    e2e_keys Enter
    e2e_wait_for "Entrants"
    expect_drawn main
    e2e_keys M-f
    e2e_wait_for "Exit"
    e2e_keys x
    e2e_wait_exit
    [ "$E2E_STATUS" = 0 ] || e2e_fail "TERM=$term LANG=$lang: status $E2E_STATUS"
done

e2e_pass
