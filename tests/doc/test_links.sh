#!/usr/bin/env bash
# Every relative link and image of README.md and of the Markdown files under doc/ points at a file
# or folder that exists (anchors are not checked). First the checker itself, on a fixture that
# holds each form of link, good and broken, and links it must not follow.
#
#   test_links.sh SOURCE-DIR
set -uo pipefail
source_dir=${1:?usage: test_links.sh SOURCE-DIR}
checker="$(cd "$(dirname "$0")" && pwd)/markdown_links.pl"
fail() { echo "FAIL test_links: $*" >&2; exit 1; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zemlok-links.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/doc/pictures" "$tmp/doc/sub"
touch "$tmp/doc/pictures/shown.png" "$tmp/doc/design.md" "$tmp/doc/sub/deep.md" "$tmp/a b.txt"
cat > "$tmp/README.md" <<'MD'
# Fixture

![the main window](doc/pictures/shown.png) and ![gone](doc/pictures/gone.png "a title")
[the design, its layers](doc/design.md#layers), [a folder](doc/sub/), [spaces](a%20b.txt),
[angle brackets](<a b.txt>), [a link whose text runs
over two lines](doc/missing-wrapped.md), [up and back](doc/../doc/design.md)
[nested [brackets] in the text](doc/missing-nested.md)
<img src="doc/pictures/gone-html.png" width="300"> <a href='doc/design.md'>design</a>

[ref]: doc/missing-reference.md

Not links: [web](https://example.org/x.md), [mail](mailto:x@example.org), [anchor](#fixture),
`[in code](doc/missing-code-span.md)`.

    [in an indented block](doc/missing-indented.md)

```sh
[in a fence](doc/missing-fenced.md)
```

- a list item
    [continued, not code](doc/missing-in-list.md)
[absolute](/etc/hostname)
MD
cat > "$tmp/doc/sub/deep.md" <<'MD'
From below: [the README](../../README.md), [a picture](../pictures/shown.png),
![a picture not there](../pictures/gone-deep.png)
MD

expected="README.md: doc/pictures/gone.png
README.md: doc/missing-wrapped.md
README.md: doc/missing-nested.md
README.md: doc/missing-reference.md
README.md: doc/missing-in-list.md
README.md: /etc/hostname
README.md: doc/pictures/gone-html.png
doc/sub/deep.md: ../pictures/gone-deep.png"
got=$(cd "$tmp" && perl "$checker" --broken README.md doc/sub/deep.md)
status=$?
[ "$status" = 1 ] || fail "the checker's status with broken links: $status"
[ "$(sort <<< "$got")" = "$(sort <<< "$expected")" ] \
    || fail "the checker found"$'\n'"$got"$'\n'"rather than"$'\n'"$expected"

expected="doc/pictures/shown.png
doc/pictures/gone.png
doc/pictures/gone-html.png
doc/pictures/gone-deep.png"
got=$(cd "$tmp" && perl "$checker" --images README.md doc/sub/deep.md)
[ "$(sort <<< "$got")" = "$(sort <<< "$expected")" ] \
    || fail "the images found"$'\n'"$got"$'\n'"rather than"$'\n'"$expected"

cd "$source_dir" || fail "no source folder $source_dir"
mapfile -t files < <(echo README.md; find doc -name '*.md' | sort)
broken=$(perl "$checker" --broken "${files[@]}") || fail "links to nothing:"$'\n'"$broken"
echo "PASS test_links"
