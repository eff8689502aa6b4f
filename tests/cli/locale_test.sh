#!/bin/sh
# vantle-cli writes the same bytes and exit status under a German locale as
# under C: graders compare its output. Usage: locale_test.sh VANTLE_CLI
set -u
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

# A compiled German locale where the system has the sources; otherwise the
# variables alone (glibc then stays in C, Qt-style code would still read them).
mkdir -p "$work/locale"
if command -v localedef >/dev/null 2>&1 &&
  localedef -i de_DE -f UTF-8 "$work/locale/de_DE.UTF-8" >/dev/null 2>&1; then
  export LOCPATH="$work/locale"
fi

cat >prog.asm <<'ASM'
Start:  load    R1,[Value]  ;R1 := 5
        load    R2,-1
        addi    R1,R1,R2
        addf    R3,R1,R2
        store   R1,[Value]
        load    RF,65
        halt
Value:  db      5, 'Grüße', -128
ASM
printf 'load R1,\n  jmpEQ R1=R2,Nowhere\n db 300\n' >bad.asm

status=0
run() {
  name=$1
  shift
  LC_ALL=C LANG=C LANGUAGE= "$cli" "$@" >"$name.c.out" 2>"$name.c.err"
  echo $? >"$name.c.rc"
  LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 LANGUAGE=de "$cli" "$@" >"$name.de.out" 2>"$name.de.err"
  echo $? >"$name.de.rc"
  for part in out err rc; do
    if ! cmp -s "$name.c.$part" "$name.de.$part"; then
      echo "vantle-cli $*: standard $part differs under de_DE.UTF-8"
      diff "$name.c.$part" "$name.de.$part" | head -5
      status=1
    fi
  done
}

run asm asm prog.asm -o prog.prg
run asm-errors asm bad.asm -o bad.prg
run run run prog.prg
run json run prog.prg --json
run trace run prog.prg --trace
run steps run prog.prg --max-steps 2
run disasm disasm prog.prg --pc 01
run listing listing prog.prg
run help --help
run usage run
[ "$(cat asm.c.rc)" = 0 ] || { echo "the test program does not assemble"; status=1; }
[ -s json.c.out ] || { echo "vantle-cli run --json wrote nothing"; status=1; }
exit $status
