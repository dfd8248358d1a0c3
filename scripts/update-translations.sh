#!/usr/bin/env bash
# Brings every catalogue of the window's texts (translations/orvan_LANG.po) up
# to date with the texts marked in ui/: new texts come in marked fuzzy for a
# translator, texts the code no longer has go. A language without a catalogue
# yet gets one. lupdate reads and writes Qt's own format best, so each
# catalogue passes through it on the way.
#   scripts/update-translations.sh [--dir DIR] [LANG...]
# DIR: where the catalogues are (translations/); LANG: the languages (those of
# the catalogues there).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$root/translations
if [ "${1:-}" = --dir ]; then
  dir=$2
  shift 2
fi
languages=("$@")
if [ ${#languages[@]} -eq 0 ]; then
  for po in "$dir"/orvan_*.po; do
    name=$(basename "$po" .po)
    languages+=("${name#orvan_}")
  done
fi
qt=${QT_TOOLS:-/usr/lib/qt6/bin}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for language in "${languages[@]}"; do
  po=$dir/orvan_$language.po
  ts=$work/orvan_$language.ts
  [ -f "$po" ] && "$qt/lconvert" -i "$po" -o "$ts"
  "$qt/lupdate" -silent -locations none -no-obsolete -target-language "$language" \
    -I "$root" "$root/ui" -ts "$ts"
  "$qt/lconvert" -locations none -i "$ts" -o "$po"
done
