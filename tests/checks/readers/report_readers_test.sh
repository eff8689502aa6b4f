#!/bin/sh
# The TAP and JUnit reports read back by the programs that consume them:
# Perl's prove (TAP::Parser and its YAMLish reader) and xmllint against the
# common JUnit schema. Usage: report_readers_test.sh VANTLE_CLI SCHEMA
set -u
cli=$1
schema=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

cat >sum.toml <<'TOML'
title = "Sum"
step_limit = 1000
[[case]]
name = "small: sum"
description = "Adds 'two' numbers: #1, and \"quotes\""
setup = { R1 = 1, R2 = 2 }
expect = { output = "3" }
[[case]]
name = "letters"
inputs = [
  { setup = { R1 = 0x3C, R2 = 0x70, "80-81" = [1, 2] }, expect = { R3 = 0xAC } },
  { setup = { R1 = 1 }, expect = { output_matches = "^x$" } }, # fails for everyone
]
TOML
printf 'addi R3,R1,R2\nload R4,30h\naddi RF,R3,R4\nhalt\n' >good.asm
printf 'addi R3,R1,R1\nhalt\n' >wrong.asm
printf 'load R1,\n' >broken.asm

# TAP: every test line read, the YAML of each failure parsed.
"$cli" check sum.toml good.asm wrong.asm broken.asm --format tap >report.tap
prove -e cat report.tap >prove.txt 2>&1
if grep -q "Parse errors" prove.txt || ! grep -q "Tests: 9 Failed: 7" prove.txt; then
  fail "prove did not read the whole report"
  cat prove.txt report.tap
fi
perl -MTAP::Parser -e '
  my $p = TAP::Parser->new({ source => $ARGV[0] });
  my ($yaml, $failed) = (0, 0);
  while (my $r = $p->next) {
    $failed++ if $r->is_test && !$r->is_ok;
    next unless $r->is_yaml;
    my $d = $r->data;
    $yaml++ if defined $d->{setup} && ref $d->{failures} eq "ARRAY"
               && defined $d->{failures}[0]{expected};
    print "setup=$d->{setup}\n" if $d->{setup} =~ /80-81/;
    print "description=$d->{description}\n" if defined $d->{description};
  }
  print "yaml=$yaml failed=$failed errors=", scalar($p->parse_errors), "\n";
' report.tap >parsed.txt
grep -q "^yaml=7 failed=7 errors=0$" parsed.txt || fail "TAP::Parser: $(cat parsed.txt)"
grep -q "^setup=R1 = 3C, R2 = 70, 80-81 = 01 02$" parsed.txt || fail "set-up not read back"
grep -qF "description=Adds 'two' numbers: #1, and \"quotes\"" parsed.txt ||
  fail "description not read back: $(cat parsed.txt)"

# JUnit: valid against the schema, no dot in a classname, an unassemblable
# submission an error rather than a failure.
"$cli" check sum.toml good.asm wrong.asm broken.asm --format junit >report.xml
xmllint --noout --schema "$schema" report.xml 2>schema.txt || {
  fail "JUnit report does not match the schema"
  cat schema.txt report.xml
}
dots=$(xmllint --xpath "count(//testcase[contains(@classname, '.')])" report.xml)
[ "$dots" = 0 ] || fail "$dots classnames hold a dot"
errors=$(xmllint --xpath "string(/testsuites/@errors)" report.xml)
failures=$(xmllint --xpath "string(/testsuites/@failures)" report.xml)
[ "$errors" = 3 ] && [ "$failures" = 4 ] || fail "errors $errors, failures $failures (want 3 and 4)"
broken=$(xmllint --xpath "count(//testsuite[@name='broken.asm']/testcase/error)" report.xml)
[ "$broken" = 3 ] || fail "broken.asm has $broken errors"
exit $status
