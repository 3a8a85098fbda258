#!/usr/bin/env bash
# zemlok-roster print, the real binary: without --paper the PDF takes the system's paper size as
# Debian sets it (PAPERSIZE, then the paper file: /etc/papersize, or the one PAPERCONF names), A4
# when none is set; --paper always wins.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
ROSTER="$E2E_BUILD_DIR/zemlok-roster"
[ -x "$ROSTER" ] || e2e_fail "no executable at $ROSTER"
command -v pdfinfo >/dev/null || e2e_fail "pdfinfo is not installed"
cd "$E2E_WORK" || e2e_fail "no work folder"

printf 'SS\r\nCS\r\n' > Class.txt
printf 'First Name,Last Name,Car #,Class\r\nAnn,Lee,1,SS\r\nBob,Orr,2,CS\r\n' > field.csv
"$ROSTER" import field.csv field.dat >/dev/null 2>err.txt || e2e_fail "import: $(cat err.txt)"
echo letter > papersize.letter
echo a4 > papersize.a4

a4="595.276 x 841.89 pts (A4)"
letter="612 x 792 pts (letter)"
n=0
while IFS='|' read -r what papersize paperconf option expected; do
    n=$((n + 1))
    args=(print groups field.dat -o "sheet$n.pdf")
    [ -n "$option" ] && args+=(--paper "$option")
    if [ "$papersize" = "-" ]; then
        env -u PAPERSIZE PAPERCONF="$E2E_WORK/$paperconf" "$ROSTER" "${args[@]}" >/dev/null 2>err.txt
    else
        env PAPERSIZE="$papersize" PAPERCONF="$E2E_WORK/$paperconf" "$ROSTER" "${args[@]}" >/dev/null 2>err.txt
    fi || e2e_fail "$what: $(cat err.txt)"
    size=$(pdfinfo "sheet$n.pdf" | sed -n 's/^Page size: *//p')
    case "$expected" in
        A4) want=$a4 ;;
        Letter) want=$letter ;;
    esac
    [ "$size" = "$want" ] || e2e_fail "$what: page size $size"
done <<'CASES'
PAPERSIZE letter|letter|papersize.a4||Letter
the paper file says letter|-|papersize.letter||Letter
PAPERSIZE a4 over a paper file of letter|a4|papersize.letter||A4
nothing set|-|no-such-file||A4
--paper over PAPERSIZE|letter|papersize.letter|a4|A4
--paper letter|-|no-such-file|letter|Letter
CASES

e2e_pass
