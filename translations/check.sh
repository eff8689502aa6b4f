#!/bin/sh
# Fails when a text of the sources has no finished translation in one of the
# .ts files. Works on copies: the files in the tree stay as they are.
set -eu
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-$(command -v lupdate6 || command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
lrelease=${LRELEASE:-$(dirname "$lupdate")/lrelease}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp translations/vantle_*.ts "$work/"
LUPDATE=$lupdate sh translations/update.sh "$work" 2>/dev/null
status=0
for ts in "$work"/vantle_*.ts; do
  out=$("$lrelease" "$ts" -qm "$ts.qm" 2>&1)
  missing=$(printf '%s\n' "$out" | sed -n 's/.*Ignored \([0-9]*\) untranslated.*/\1/p')
  unfinished=$(printf '%s\n' "$out" | sed -n 's/.*finished and \([0-9]*\) unfinished.*/\1/p')
  if [ -n "$missing" ] || [ "${unfinished:-0}" != 0 ]; then
    echo "$(basename "$ts"): ${missing:-0} untranslated, ${unfinished:-0} unfinished texts"
    status=1
  fi
done
[ $status = 0 ] || echo "translations/update.sh adds the new texts to the .ts files; translate them there"
exit $status
