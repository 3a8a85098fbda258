#!/usr/bin/env bash
# scripts/pictures makes the pictures again, with this build, into a temporary folder: every
# picture the README shows from doc/pictures, the screens and sheet pages the script is made for,
# and every picture committed there. Each one made is a whole PNG (signature, header, end) of the
# committed one's pixel size and, like the committed one, well under 200 KB. The pixels are not
# compared: they change with every change of the screens or the sheets.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
cd "$E2E_SOURCE_DIR" || e2e_fail "no source folder"
limit=$(( 200 * 1024 ))

# png_size FILE: "WIDTHxHEIGHT" of a whole PNG file; fails otherwise.
png_size() {
    local head tail
    head=$(od -An -v -tx1 -N24 "$1" | tr -d ' \n')
    tail=$(tail -c 12 "$1" | od -An -v -tx1 | tr -d ' \n')
    # The signature, then the first chunk: 13 bytes of IHDR, width and height first.
    [ "${head:0:32}" = 89504e470d0a1a0a0000000d49484452 ] || e2e_fail "$1 is not a PNG file"
    # The last chunk: IEND, empty, with its CRC.
    [ "$tail" = 0000000049454e44ae426082 ] || e2e_fail "$1 does not end as a PNG file ends"
    echo "$(( 16#${head:32:8} ))x$(( 16#${head:40:8} ))"
}

made="$E2E_TMP/pictures"
ZEMLOK_BUILD_DIR="$E2E_BUILD_DIR" bash scripts/pictures "$made" > "$E2E_TMP/pictures.log" 2>&1 \
    || { cat "$E2E_TMP/pictures.log" >&2; e2e_fail "scripts/pictures failed"; }

shown=$(perl tests/doc/markdown_links.pl --images README.md | sed -n 's|^doc/pictures/||p')
committed=$(cd doc/pictures && ls -- *.png)
# shellcheck disable=SC2086  # one name a word
names=$(printf '%s\n' main-window.png sheets-window.png groups-summary.png groups-grid.png worker-sheet.png \
    $shown $committed | sort -u)
for name in $names; do
    [ -f "doc/pictures/$name" ] || e2e_fail "doc/pictures lacks $name"
    [ -f "$made/$name" ] || e2e_fail "scripts/pictures made no $name"
    want=$(png_size "doc/pictures/$name") || exit 1
    got=$(png_size "$made/$name") || exit 1
    [ "$got" = "$want" ] || e2e_fail "$name is $got pixels, the committed one $want"
    for file in "doc/pictures/$name" "$made/$name"; do
        size=$(stat -c %s "$file")
        [ "$size" -lt "$limit" ] || e2e_fail "$file has $size bytes"
    done
done
e2e_pass
