#!/usr/bin/env bash
# Installing: cmake --install into a temporary prefix puts the programs, their manual pages, the
# sample Class.txt and the README in their places, the installed programs answer --version (and
# zemlok --help names the installed README), groff and man accept both manual pages without a
# warning, and cpack builds a Debian package of the same files that declares its library
# dependencies.
#
#   bash tests/install/test_install.sh BUILD-DIR
set -euo pipefail
build=${1:?usage: test_install.sh BUILD-DIR}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/zemlok-install.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL test_install: $*" >&2; exit 1; }

prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" > "$tmp/install.log" || fail "cmake --install: $(cat "$tmp/install.log")"

# The files, each where it belongs, and nothing else.
expected=$(printf '%s\n' bin/zemlok bin/zemlok-roster share/doc/zemlok/README.md share/man/man1/zemlok-roster.1 \
    share/man/man1/zemlok.1 share/zemlok/Class.txt)
got=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
[ "$got" = "$expected" ] || fail "installed files: $got"
[ -x "$prefix/bin/zemlok" ] || fail "bin/zemlok is not executable"
cmp -s "$prefix/share/zemlok/Class.txt" "$source_dir/event/Class.txt" || fail "share/zemlok/Class.txt differs from the sample"
cmp -s "$prefix/share/doc/zemlok/README.md" "$source_dir/README.md" || fail "the README differs"
for program in zemlok zemlok-roster; do
    cmp -s "$prefix/share/man/man1/$program.1" "$source_dir/doc/$program.1" || fail "the manual page $program.1 differs"
done

# The installed program works without a terminal and points at the installed README.
version=$("$prefix/bin/zemlok" --version < /dev/null)
[ "$version" = "zemlok $(sed -n 's/^project(zemlok VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")" ] \
    || fail "--version printed: $version"
"$prefix/bin/zemlok" --help < /dev/null | grep -qxF "$prefix/share/doc/zemlok/README.md" \
    || fail "--help does not name the installed README"
[ "$("$prefix/bin/zemlok-roster" --version < /dev/null)" = "zemlok-roster 1.0" ] || fail "zemlok-roster --version"

# The manual pages: no warning from groff at its strictest, and man renders their sections.
check_page() {
    local page="$prefix/share/man/man1/$1.1" warnings rendered section
    shift
    warnings=$(groff -man -ww -z -rCHECKSTYLE=10 "$page" 2>&1)
    [ -z "$warnings" ] || fail "groff warns about $(basename "$page"): $warnings"
    rendered=$(MANWIDTH=80 man -l "$page" 2>"$tmp/man.err") || fail "man -l $(basename "$page"): $(cat "$tmp/man.err")"
    [ ! -s "$tmp/man.err" ] || fail "man -l complains about $(basename "$page"): $(cat "$tmp/man.err")"
    for section in "$@"; do
        grep -qx "$section" <<< "$rendered" || fail "$(basename "$page") has no $section section"
    done
}
check_page zemlok NAME SYNOPSIS DESCRIPTION OPTIONS KEYS FILES ENVIRONMENT "EXIT STATUS"
check_page zemlok-roster NAME SYNOPSIS DESCRIPTION COMMANDS OPTIONS FILES ENVIRONMENT "EXIT STATUS"
# Every subcommand of zemlok-roster has its entry in the page.
for command in $("$prefix/bin/zemlok-roster" --help | sed -n '/^Subcommands:/,/^$/s/^  \([a-z]*\) .*/\1/p'); do
    MANWIDTH=80 man -l "$prefix/share/man/man1/zemlok-roster.1" 2>/dev/null | grep -qE "^       $command " \
        || fail "zemlok-roster.1 does not describe $command"
done

# The Debian package: the same files under /usr, and a Depends line naming the C library and
# ncurses.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/package" > "$tmp/cpack.log" 2>&1 \
    || fail "cpack: $(cat "$tmp/cpack.log")"
deb=$(find "$tmp/package" -maxdepth 1 -name 'zemlok_*.deb')
[ -n "$deb" ] || fail "cpack made no .deb: $(ls "$tmp/package")"
[ "$(dpkg-deb -f "$deb" Package)" = zemlok ] || fail "package name $(dpkg-deb -f "$deb" Package)"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libncursesw6; do
    grep -q "\b$lib\b" <<< "$depends" || fail "Depends lacks $lib: $depends"
done
packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort)
[ "$packaged" = "$(sed 's|^|usr/|' <<< "$expected")" ] || fail "packaged files: $packaged"

echo "PASS test_install"
