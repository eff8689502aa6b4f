#!/bin/sh
# The exit status of each kind of outcome, as the real executable returns it,
# and one line on standard error for each failure. Usage: exit_status_test.sh VANTLE_CLI
set -u
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
printf 'halt\n' >good.asm
printf 'jmp nowhere\n' >bad.asm
printf 'again: jmp again\n' >loop.asm
status=0
expect() {
  want=$1
  shift
  "$cli" "$@" >out.txt 2>err.txt
  got=$?
  lines=$(wc -l <err.txt)
  if [ "$got" != "$want" ]; then
    echo "vantle-cli $*: exit status $got, expected $want"
    status=1
  fi
  if [ "$want" = 2 ] && [ "$lines" != 1 ]; then
    echo "vantle-cli $*: $lines lines on standard error, expected 1"
    status=1
  fi
}
expect 0 asm good.asm -o good.prg
expect 1 asm bad.asm
expect 2 asm missing.asm
expect 2 asm good.asm -o a.prg -o b.prg
expect 2 asm good.asm -o nofolder/x.prg
expect 2 run missing.prg
expect 2 run good.prg --max-steps x
expect 2 listing good.prg -o nofolder/x.lst
expect 2 frobnicate
expect 3 run good.prg --pc 02
expect 0 run good.prg
expect 0 asm loop.asm
expect 4 run loop.prg --max-steps 10
exit $status
