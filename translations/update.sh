#!/bin/sh
# Brings the .ts files up to date with the texts in the sources: new texts
# appear unfinished, texts gone from the sources are dropped. With a folder
# as argument, updates the .ts files in that folder instead.
set -eu
cd "$(dirname "$0")/.."
dir=${1:-translations}
lupdate=${LUPDATE:-$(command -v lupdate6 || command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
"$lupdate" -silent -locations none -no-obsolete -extensions cpp,h \
  src -ts "$dir"/vantle_*.ts 2>&1 |
  grep -v -e 'Qualifying with unknown' -e 'lacks Q_OBJECT' >&2 || true
