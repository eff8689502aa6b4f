#!/bin/sh
# data/check-package.sh VANTLE.deb: checks what the package holds, read from
# the .deb itself (dpkg-deb), one row of the table per property. Prints every
# failed row and exits 1 if there is one.
set -u
deb=${1:?usage: check-package.sh VANTLE.deb}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root" || exit 1
root=$work/root
doc=$root/usr/share/doc/vantle
version=$(dpkg-deb -f "$deb" Version)

# The first gzip header bytes: magic, method, flags (no FNAME bit 0x08) and a
# zero time stamp, as gzip -9n writes them.
gzip_n() {
  [ "$(od -An -tx1 -N8 "$1" | tr -d ' \n')" = 1f8b080000000000 ] && gzip -t "$1"
}
# PIE, relro, bind now, a stack protector and fortified calls.
hardened() {
  readelf -hW "$1" | grep -q 'Type: *DYN' &&
    readelf -lW "$1" | grep -q GNU_RELRO &&
    readelf -dW "$1" | grep -q 'FLAGS.*NOW' &&
    readelf --dyn-syms -W "$1" | grep -q __stack_chk_fail &&
    readelf --dyn-syms -W "$1" | grep -Eq '__[a-z]+_chk(@| )'
}
program_version() { QT_QPA_PLATFORM=offscreen "$root/usr/bin/$1" --version 2>/dev/null | sed -n "s/^$1 //p"; }
man_version() { zcat "$1" | sed -n '1s/.*"Quorbel Trainer \([^"]*\)".*/\1/p'; }

failed=0
row() {
  name=$1
  shift
  if ! "$@" >/dev/null 2>&1; then
    echo "FAIL: $name"
    failed=1
  fi
}

row "the copyright file names the MIT (Expat) licence and its holder" \
  grep -q '^Copyright: 2026 The Quorbel Trainer authors' "$doc/copyright"
row "the copyright file holds the licence text" \
  grep -q 'Permission is hereby granted, free of charge' "$doc/copyright"
row "the copyright file is machine-readable" \
  grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$doc/copyright"
for part in 'toml++' 'RE2' 'Qt 6' 'License: LGPL-3' 'License: BSD-3-Clause'; do
  row "the copyright file names $part" grep -qF "$part" "$doc/copyright"
done
row "changelog.gz is compressed with gzip -9n" gzip_n "$doc/changelog.gz"
row "the changelog starts with this version" \
  sh -c "zcat '$doc/changelog.gz' | head -n 1 | grep -qF 'vantle ($version) '"
for page in Vantle.1 vantle-cli.1; do
  row "man page $page.gz is compressed with gzip -9n" gzip_n "$root/usr/share/man/man1/$page.gz"
  row "man page $page names this version" \
    test "$(man_version "$root/usr/share/man/man1/$page.gz")" = "$version"
done
row "no uncompressed man page" \
  test -z "$(find "$root/usr/share/man" -type f ! -name '*.gz')"
row "the doc folder holds the README" gzip_n "$doc/README.md.gz"
row "the doc folder holds the check-file format" \
  sh -c "zcat '$doc/check-files.md.gz' | grep -q '^### The format'"
row "Recommends the Qt translations" \
  sh -c "dpkg-deb -f '$deb' Recommends | grep -q 'qt6-translations-l10n'"
row "Recommends a CJK font" \
  sh -c "dpkg-deb -f '$deb' Recommends | grep -Eq 'fonts-(droid-fallback|noto-cjk)'"
row "the description lines fit in 80 characters" \
  sh -c "! dpkg-deb -f '$deb' Description | awk 'length > 80' | grep -q ."
for program in Vantle vantle-cli; do
  file=$root/usr/bin/$program
  row "$program prints the package version" test "$(program_version "$program")" = "$version"
  row "$program is stripped" sh -c "! readelf -SW '$file' | grep -q ' .symtab '"
  row "$program has no .comment section" sh -c "! readelf -SW '$file' | grep -q ' .comment '"
  row "$program is hardened (PIE, relro, bind now, stack protector, fortify)" hardened "$file"
done
row "the metainfo's newest release is this version" \
  grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/org.vexlab.Vantle.metainfo.xml"
exit $failed
