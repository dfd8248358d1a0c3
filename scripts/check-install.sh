#!/usr/bin/env bash
# Checks the installation and the Debian package of a release build:
#   scripts/check-install.sh [BUILD_DIR]    (default: build)
# Installs into a temporary DESTDIR, checks where every file lands, runs the
# validators the distributions run, starts both programs from the installed
# tree, then builds the .deb, unpacks it (nothing is installed on this machine)
# and runs lintian on it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
id=io.github.orvan.Orvan
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch/config

fail() {
    echo "check-install: $*" >&2
    exit 1
}

# Runs a validator and fails on any remark it prints.
silent() {
    local output
    output=$("$@" 2>&1) || fail "$* failed: $output"
    [ -z "$output" ] || fail "$* remarks: $output"
}

# Both programs from a tree: the versions, and the move generator's count.
run_programs() {
    local bin=$1
    [ "$(QT_QPA_PLATFORM=offscreen "$bin/orvan" --version)" = "orvan $version" ] ||
        fail "$bin/orvan --version"
    [ "$("$bin/orvan-engine" --version)" = "orvan-engine $version" ] ||
        fail "$bin/orvan-engine --version"
}

echo "== install into a temporary DESTDIR"
root=$scratch/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
expected=(
    usr/bin/orvan
    usr/bin/orvan-engine
    usr/share/applications/$id.desktop
    usr/share/metainfo/$id.metainfo.xml
    usr/share/mime/packages/$id.xml
    usr/share/icons/hicolor/scalable/apps/$id.svg
    usr/share/man/man6/orvan.6.gz
    usr/share/man/man6/orvan-engine.6.gz
    usr/share/doc/orvan/copyright
    usr/share/doc/orvan/changelog.gz
)
for size in 16 24 32 48 64 128 256; do
    png=usr/share/icons/hicolor/${size}x$size/apps/$id.png
    expected+=("$png")
    file "$root/$png" | grep -q "PNG image data, $size x $size," || fail "$png is not $size x $size"
done
# Every file where it belongs, and nothing else anywhere under DESTDIR.
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f -printf '%P\n' | sort) ||
    fail "installed files differ from the list above"
for program in orvan orvan-engine; do
    [ -x "$root/usr/bin/$program" ] || fail "$program is not executable"
done
echo "installed ${#expected[@]} files"

echo "== validators"
silent desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$scratch/appstream" 2>&1 ||
    fail "appstreamcli: $(cat "$scratch/appstream")"
! grep -E '^[EW]: ' "$scratch/appstream" || fail "appstreamcli reports errors or warnings"
for page in orvan orvan-engine; do
    warnings=$(MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/$page.6.gz" 2>&1 >/dev/null) ||
        fail "man $page failed"
    [ -z "$warnings" ] || fail "man $page: $warnings"
done
echo "desktop-file-validate, appstreamcli and man: no remarks"

echo "== translations of the desktop entry and the metainfo"
for language in $(cat desktop/po/LINGUAS); do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=" "$root/usr/share/applications/$id.desktop" ||
            fail "the desktop entry has no $key[$language]"
    done
    grep -q "<summary xml:lang=\"$language\">" "$root/usr/share/metainfo/$id.metainfo.xml" ||
        fail "the metainfo has no summary in $language"
done
grep -qx 'Comment=Play Othello (Reversi) against the computer' \
    "$root/usr/share/applications/$id.desktop" || fail "the desktop entry's English comment changed"
echo "$(wc -l <desktop/po/LINGUAS) languages in both"

echo "== the .ggf file type"
ggf_type=application/x-othello-ggf
silent xmllint --noout "$root/usr/share/mime/packages/$id.xml"
# The database built from the staged package file alone, as the package's
# trigger builds it; update-mime-database reports what it cannot use.
data=$scratch/data
mkdir -p "$data/mime/packages" "$scratch/data-home"
cp "$root/usr/share/mime/packages/$id.xml" "$data/mime/packages/"
silent env XDG_DATA_DIRS="$data" XDG_DATA_HOME="$scratch/data-home" update-mime-database "$data/mime"
grep -qx "MimeType=$ggf_type;" "$root/usr/share/applications/$id.desktop" ||
    fail "the desktop entry does not name $ggf_type"
grep -qx 'Exec=orvan %f' "$root/usr/share/applications/$id.desktop" ||
    fail "the desktop entry does not pass the file"
printf '(;GM[Othello]PC[Orvan]TY[8]BO[8 %s *]B[F5];)\n' \
    ---------------------------O*------*O--------------------------- >"$scratch/sample.ggf"
cp "$scratch/sample.ggf" "$scratch/sample"
for sample in sample.ggf sample; do
    # The plain desktop-independent lookup (xdg-mime's own, through mimetype).
    found=$(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION \
        -u GNOME_DESKTOP_SESSION_ID XDG_DATA_DIRS="$data" XDG_DATA_HOME="$scratch/data-home" \
        xdg-mime query filetype "$scratch/$sample" 2>&1) || fail "xdg-mime on $sample: $found"
    [ "$found" = "$ggf_type" ] || fail "xdg-mime names $sample $found, not $ggf_type"
done
echo "xmllint, update-mime-database: no remarks; xdg-mime: $ggf_type by name and by content"

echo "== programs from the installed tree"
run_programs "$root/usr/bin"
[ "$("$root/usr/bin/orvan-engine" perft 6 | head -n 1)" = 8200 ] || fail "perft 6 is not 8200"
echo "orvan --version, orvan-engine --version, perft 6: ok"

echo "== Debian package"
arch=$(dpkg --print-architecture)
deb=$build/orvan_${version}_$arch.deb
rm -f "$deb"
(cd "$build" && cpack -G DEB >"$scratch/cpack.log") || fail "cpack: $(cat "$scratch/cpack.log")"
[ -f "$deb" ] || fail "cpack made no $deb"
dpkg-deb -f "$deb" Section | grep -qx games || fail "section is not games"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -x "$deb" "$scratch/unpacked"
run_programs "$scratch/unpacked/usr/games"
echo "unpacked package: both --version ok"
status=0
lintian --fail-on error --tag-display-limit 0 "$deb" >"$scratch/lintian" 2>&1 || status=$?
grep -v 'running with root privileges' "$scratch/lintian" || true
[ "$status" -eq 0 ] || fail "lintian reports errors"
echo "lintian: no errors"
