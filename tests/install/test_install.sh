#!/usr/bin/env bash
# Installing: cmake --install into a temporary prefix puts the programs, the PDF module, their
# manual pages, the sample Class.txt and the README in their places, the installed programs answer
# --version (and zemlok --help names the installed README), neither program links a PDF library
# and the installed zemlok-roster prints a PDF through the installed module (and, without it, a
# clear error for the PDF while a text sheet still prints; a copy of it loads the module beside it
# before one in the installed place and refuses one others may change), groff and man accept both
# manual pages without a warning, and cpack builds a Debian package of the same files that
# declares its library dependencies.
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
# The module's folder is the library folder the build was configured with (lib, or lib/ARCH
# under /usr).
module=$(cd "$prefix" && find . -name zemlok-pdf.so -type f | sed 's|^\./||')
case "$module" in */zemlok/zemlok-pdf.so) ;; *) fail "the PDF module is not in a zemlok library folder: $module" ;; esac
# The README's notes and pictures beside it, as the README links them.
notes=$(cd "$source_dir" && ls doc/*.md doc/pictures/*.png | sed 's|^|share/doc/zemlok/|')
expected=$(printf '%s\n' bin/zemlok bin/zemlok-roster "$module" share/doc/zemlok/README.md share/man/man1/zemlok-roster.1 \
    share/man/man1/zemlok.1 share/zemlok/Class.txt $notes | sort)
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

# The programs load cairo and pango only through the module: neither needs a PDF library, not
# even through another library; the module needs them.
pdf_libraries='lib(cairo|pango|pangocairo|fontconfig|freetype|harfbuzz|poppler)[-.]'
for program in zemlok zemlok-roster; do
    needed=$(readelf -d "$prefix/bin/$program" | grep NEEDED) || fail "readelf -d bin/$program"
    ! grep -qE "$pdf_libraries" <<< "$needed" || fail "bin/$program needs a PDF library: $needed"
    loaded=$(ldd "$prefix/bin/$program") || fail "ldd bin/$program"
    ! grep -qE "$pdf_libraries" <<< "$loaded" || fail "bin/$program loads a PDF library: $loaded"
done
readelf -d "$prefix/$module" | grep NEEDED | grep -q 'libcairo' || fail "the module does not need cairo"
# libcsv and libpaper are loaded when an import or a sheet first needs them, and the maths
# library's few functions are linked in: a start loads none of the three.
for program in zemlok zemlok-roster; do
    needed=$(readelf -d "$prefix/bin/$program" | grep NEEDED)
    ! grep -qE 'lib(csv|paper|m)\.so' <<< "$needed" || fail "bin/$program needs a library it should load when used: $needed"
done

# The installed zemlok-roster finds the installed module; without it a PDF fails with the message
# naming the module, nothing is written, and a text sheet prints as ever.
work="$tmp/event"
mkdir "$work"
printf 'Stock\r\n' > "$work/Class.txt"
printf 'First Name,Last Name,Car #,Class\r\nAnn,Lee,12,Stock\r\nBob,Ng,7,Stock\r\n' > "$work/entries.csv"
(cd "$work" && "$prefix/bin/zemlok-roster" import entries.csv roster.dat > /dev/null) || fail "import"
(cd "$work" && "$prefix/bin/zemlok-roster" print checkin roster.dat -o checkin.pdf > /dev/null 2> "$tmp/err") \
    || fail "print through the installed module: $(cat "$tmp/err")"
pdftotext "$work/checkin.pdf" - | grep -q "Lee, Ann" || fail "the installed module's PDF lacks \"Lee, Ann\""
mv "$prefix/$module" "$tmp/module-aside"
status=0
(cd "$work" && "$prefix/bin/zemlok-roster" print all roster.dat -o all.pdf > /dev/null 2> "$tmp/err") || status=$?
[ "$status" = 1 ] || fail "print without the module: status $status"
[ "$(cat "$tmp/err")" = "zemlok-roster: PDF printing is not available: $prefix/$module: No such file or directory" ] \
    || fail "print without the module said: $(cat "$tmp/err")"
[ ! -e "$work/all.pdf" ] || fail "a PDF was written without the module"
(cd "$work" && "$prefix/bin/zemlok-roster" print all roster.dat -o all.txt > /dev/null) || fail "a text sheet without the module"
grep -q "Lee, Ann" "$work/all.txt" || fail "the text sheet lacks \"Lee, Ann\""
mv "$tmp/module-aside" "$prefix/$module"

# A copy of the program with its module beside it, unpacked where others could plant a module at
# the installed place (lib/zemlok/ beside bin/): the one beside the program is loaded. A module
# that others may change, or that another user owns, is not loaded, and the message says why.
copy="$tmp/copy"
mkdir -p "$copy/bin" "$(dirname "$copy/$module")"
cp "$prefix/bin/zemlok-roster" "$prefix/$module" "$copy/bin/"
head -c 4096 /dev/zero | tr '\0' 'x' > "$copy/$module"
(cd "$work" && "$copy/bin/zemlok-roster" print checkin roster.dat -o copy.pdf > /dev/null 2> "$tmp/err") \
    || fail "print through the module beside a copy: $(cat "$tmp/err")"
pdftotext "$work/copy.pdf" - | grep -q "Lee, Ann" || fail "the copy's PDF lacks \"Lee, Ann\""
refused() {  # REASON: the copy's PDF fails so, and writes nothing
    local status=0
    (cd "$work" && "$copy/bin/zemlok-roster" print all roster.dat -o refused.pdf > /dev/null 2> "$tmp/err") || status=$?
    [ "$status" = 1 ] || fail "print through a module that is $1: status $status"
    [ "$(cat "$tmp/err")" = "zemlok-roster: PDF printing is not available: $copy/bin/zemlok-pdf.so: $2" ] \
        || fail "print through a module that is $1 said: $(cat "$tmp/err")"
    [ ! -e "$work/refused.pdf" ] || fail "a PDF was written through a module that is $1"
}
chmod o+w "$copy/bin/zemlok-pdf.so"
refused "writable by everyone" "other users can change it, so it is not loaded"
chmod o-w,g+w "$copy/bin/zemlok-pdf.so"
refused "writable by its group" "other users can change it, so it is not loaded"
chmod g-w "$copy/bin/zemlok-pdf.so"
if [ "$(id -u)" = 0 ]; then
    chown 65534 "$copy/bin/zemlok-pdf.so"
    refused "another user's" "it belongs to another user, so it is not loaded"
fi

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
# ncurses, cairo and pango for the module, and libcsv and libpaper.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/package" > "$tmp/cpack.log" 2>&1 \
    || fail "cpack: $(cat "$tmp/cpack.log")"
deb=$(find "$tmp/package" -maxdepth 1 -name 'zemlok_*.deb')
[ -n "$deb" ] || fail "cpack made no .deb: $(ls "$tmp/package")"
[ "$(dpkg-deb -f "$deb" Package)" = zemlok ] || fail "package name $(dpkg-deb -f "$deb" Package)"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libncursesw6 libcairo2 libpango-1.0-0; do
    grep -q "\b$lib\b" <<< "$depends" || fail "Depends lacks $lib: $depends"
done
# The libraries loaded with dlopen, which dpkg-shlibdeps cannot see, by the package that holds each.
for lib in libcsv libpaper; do
    grep -qE "(^|, )$lib[0-9]" <<< "$depends" || fail "Depends lacks the package of $lib: $depends"
done
packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort)
[ "$packaged" = "$(sed 's|^|usr/|' <<< "$expected")" ] || fail "packaged files: $packaged"

echo "PASS test_install"
