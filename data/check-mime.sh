#!/bin/sh
# data/check-mime.sh TYPES.xml WORK [GIO]: compiles the types with the
# system's own (where installed) into a database under WORK, checks its globs,
# and, with gio, which type a file manager gives each file of the table; then
# again beside a neighbour type that claims *.prg as well. Only WORK is
# written: the lookups read WORK through XDG_DATA_HOME and XDG_DATA_DIRS.
set -u
types=$1
work=$2
gio=${3:-}
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

# database NAME [EXTRA.xml]: WORK/NAME/mime from the system's types, ours and EXTRA.
database() {
  dir=$work/$1
  mkdir -p "$dir/mime/packages"
  system=/usr/share/mime/packages/freedesktop.org.xml
  [ -f "$system" ] && cp "$system" "$dir/mime/packages/"
  cp "$types" "$dir/mime/packages/org.vexlab.Vantle.xml"
  [ $# -gt 1 ] && cp "$2" "$dir/mime/packages/"
  update-mime-database "$dir/mime" 2>/dev/null || fail "update-mime-database refused $types"
}
type_of() {
  XDG_DATA_HOME=$dir XDG_DATA_DIRS=$dir "$gio" info -a standard::content-type "$1" 2>/dev/null |
    sed -n 's/.*standard::content-type: //p'
}
# expect FILE TYPE, in the database last made
expect() {
  [ -z "$gio" ] && return
  got=$(type_of "$work/files/$1")
  [ "$got" = "$2" ] || fail "$1 is '$got' in the $(basename "$dir") database, not $2"
}

rm -rf "$work"
mkdir -p "$work/files"
files=$work/files
# A memory image: 256 cells of 4 bytes, the upper three zero.
i=0
while [ $i -lt 256 ]; do
  printf "\\$(printf %03o $((i % 256)))\\000\\000\\000"
  i=$((i + 1))
done >"$files/image.prg"
cp "$files/image.prg" "$files/IMAGE.PRG"
printf '* FoxPro program\nUSE customers\nLIST\n' >"$files/foxpro.prg"
# 1,024 bytes that are no image: cells with their upper bytes set.
i=0
while [ $i -lt 256 ]; do printf '\377\377\377\377'; i=$((i + 1)); done >"$files/other.prg"
printf 'section .text\nglobal _start\n_start:\n    mov eax, 1\n    int 0x80\n' >"$files/nasm.asm"
cp "$files/nasm.asm" "$files/BOOT.ASM"
printf '; Quorbel\n        load R1,65\n        move RF,R1\n        halt\n' >"$files/quorbel.asm"

database plain
globs=$dir/mime/globs2
grep -qx '10:application/x-quorbel-program:\*.prg' "$globs" || fail "*.prg is not a glob of weight 10"
grep -qx '50:text/x-asm:\*.asm' "$globs" || fail "*.asm is not text/x-asm"
grep -q 'quorbel.*\*\.asm' "$globs" && fail "a Quorbel type claims *.asm"
grep -qx 'text/x-asm text/plain' "$dir/mime/subclasses" || fail "text/x-asm is not a text/plain"
grep -q 'application/x-quorbel-program' "$dir/mime/magic" || fail "no content rule for images"
expect image.prg application/x-quorbel-program
expect IMAGE.PRG application/x-quorbel-program
expect nasm.asm text/x-asm
expect BOOT.ASM text/x-asm
expect quorbel.asm text/x-asm

# Another program's type of the same suffix: its files are its own, the
# images stay ours by their content.
cat >"$work/neighbour.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="text/x-neighbour-program">
    <comment>Another program's source</comment>
    <sub-class-of type="text/plain"/>
    <glob pattern="*.prg"/>
  </mime-type>
</mime-info>
XML
database neighbour "$work/neighbour.xml"
expect image.prg application/x-quorbel-program
expect foxpro.prg text/x-neighbour-program
expect other.prg text/x-neighbour-program
expect nasm.asm text/x-asm
exit $failed
