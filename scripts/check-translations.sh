#!/usr/bin/env bash
# Fails when a catalogue in translations/ is behind the window's texts: lupdate
# run over ui/ would change it (a text marked in the code that the catalogue
# lacks, or an entry the code no longer has), or it holds an unfinished,
# obsolete or vanished entry. Refresh the catalogues with
#   cmake --build build --target update_translations
# and translate every entry that then reads type="unfinished".
#   scripts/check-translations.sh [LUPDATE]
set -euo pipefail
lupdate=${1:-/usr/lib/qt6/bin/lupdate}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$root"/translations/*.ts "$work"/
# The options of qt_add_translations in ui/CMakeLists.txt.
"$lupdate" -silent -locations none -no-obsolete -I "$root" "$root/ui" -ts "$work"/*.ts

status=0
for ts in "$root"/translations/*.ts; do
  name=$(basename "$ts")
  if ! cmp -s "$ts" "$work/$name"; then
    echo "$name is not up to date with the texts in ui/:"
    diff -u "$ts" "$work/$name" | sed -n '3,40p'
    status=1
  fi
  if grep -n 'type="\(unfinished\|obsolete\|vanished\)"' "$ts"; then
    echo "$name has entries still to translate or to remove (above)"
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "Every catalogue is complete: $(ls "$root"/translations/*.ts | wc -l) languages"
exit "$status"
