#!/usr/bin/env bash
# Fails when a catalogue in translations/ is behind the window's texts: lupdate
# run over ui/ would change it (a text marked in the code that the catalogue
# lacks, or an entry the code no longer has), or it holds an unfinished,
# obsolete or vanished entry. The same for desktop/po/: every text of the
# desktop entry and the metainfo translated, none left over, none fuzzy.
# Refresh the catalogues with
#   cmake --build build --target update_translations
# and translate every entry that then reads type="unfinished" (a .ts file) or
# has an empty msgstr (a .po file).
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
cd "$root/desktop"
xgettext --from-code=UTF-8 --no-location -o "$work/orvan.pot" \
  io.github.orvan.Orvan.desktop io.github.orvan.Orvan.metainfo.xml
for language in $(cat po/LINGUAS); do
  po=po/$language.po
  msgmerge --quiet --no-location --no-fuzzy-matching -o "$work/$language.po" "$po" "$work/orvan.pot"
  for kind in untranslated only-fuzzy only-obsolete; do
    left=$(msgattrib --$kind --no-location "$work/$language.po")
    if [ -n "$left" ]; then
      echo "desktop/$po: $kind entries:"
      echo "$left" | grep '^msgid' | head -20
      status=1
    fi
  done
done

[ "$status" -eq 0 ] && echo "Every catalogue is complete: $(ls "$root"/translations/*.ts | wc -l) languages"
exit "$status"
