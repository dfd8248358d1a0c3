#!/usr/bin/env bash
# Fails when a catalogue is behind the texts it translates. For the window's
# texts (translations/orvan_LANG.po): updating it from ui/ would change it (a
# text marked in the code that the catalogue lacks, or an entry the code no
# longer has), or it holds a fuzzy or untranslated entry. The same for
# desktop/po/: every text of the desktop entry and the metainfo translated,
# none left over, none fuzzy. Refresh the catalogues with
#   cmake --build build --target update_translations
# and translate every entry that then is marked fuzzy or has an empty msgstr.
#   scripts/check-translations.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every msgid that still wants a translator, for the catalogue $1.
unfinished() {
  for kind in untranslated only-fuzzy only-obsolete; do
    left=$(msgattrib --$kind --no-location "$1" | grep -v '^msgid ""$' | grep '^msgid' || true)
    if [ -n "$left" ]; then
      echo "$1: $kind entries:"
      echo "$left" | head -20
    fi
  done
}

mkdir "$work/window"
cp "$root"/translations/*.po "$work/window"/
"$root/scripts/update-translations.sh" --dir "$work/window"

status=0
for po in "$root"/translations/*.po; do
  name=$(basename "$po")
  if ! cmp -s "$po" "$work/window/$name"; then
    echo "$name is not up to date with the texts in ui/:"
    diff -u "$po" "$work/window/$name" | sed -n '3,40p'
    status=1
  fi
  left=$(unfinished "$po")
  if [ -n "$left" ]; then
    echo "$left"
    status=1
  fi
done
cd "$root/desktop"
xgettext --from-code=UTF-8 --no-location -o "$work/orvan.pot" \
  io.github.orvan.Orvan.desktop io.github.orvan.Orvan.metainfo.xml
for language in $(cat po/LINGUAS); do
  po=po/$language.po
  msgmerge --quiet --no-location --no-fuzzy-matching -o "$work/$language.po" "$po" "$work/orvan.pot"
  left=$(unfinished "$work/$language.po")
  if [ -n "$left" ]; then
    echo "desktop/$po: $left"
    status=1
  fi
done

[ "$status" -eq 0 ] && echo "Every catalogue is complete: $(ls "$root"/translations/*.po | wc -l) languages"
exit "$status"
