#!/usr/bin/env bash
# Installs into a temporary DESTDIR and checks the tree as a desktop would read it: the
# programs run from there, the desktop entries, metainfo and card-file types validate and
# are picked up by the desktop's own tools, and the icons have their sizes.
# Usage: install_tree_test.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr
share=$usr/share

expected=(
  bin/quendry bin/plick bin/quendry-cli
  share/applications/org.example.Quendry.desktop share/applications/org.example.Pellick.desktop
  share/metainfo/org.example.Quendry.metainfo.xml share/metainfo/org.example.Pellick.metainfo.xml
  share/mime/packages/org.example.Quendry.xml
  share/icons/hicolor/scalable/apps/org.example.Quendry.svg share/icons/hicolor/scalable/apps/org.example.Pellick.svg
  share/man/man1/quendry.1.gz share/man/man1/plick.1.gz share/man/man1/quendry-cli.1.gz
  share/doc/quendry/copyright share/doc/quendry/changelog.gz
  share/doc/quendry/help/index.html share/doc/quendry/plick-help/index.html
)
for file in "${expected[@]}"; do [ -f "$usr/$file" ] || fail "missing /usr/$file"; done
for program in quendry plick quendry-cli; do [ -x "$usr/bin/$program" ] || fail "$program is not executable"; done

# PNG icons: width and height are the big-endian words at bytes 16 and 20.
for size in 16 22 24 32 48 64 128 256; do
  for id in org.example.Quendry org.example.Pellick; do
    png=$share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$png" ] || fail "missing $png"
    read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
    [ $(((w2 << 8) | w3)) -eq "$size" ] && [ $(((h2 << 8) | h3)) -eq "$size" ] || fail "$png is not ${size}x${size}"
  done
done

# The installed programs run on their own, without the build folder.
for program in quendry plick quendry-cli; do
  version=$(env -i PATH=/usr/bin:/bin "$usr/bin/$program" --version) || fail "$program --version"
  [[ $version == "$program "[0-9]* ]] || fail "$program --version says '$version'"
  "$usr/bin/$program" --help | grep -q "$program" || fail "$program --help"
done

desktop-file-validate "$share"/applications/*.desktop
appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml >/dev/null ||
  appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml
xmllint --noout "$share/mime/packages/org.example.Quendry.xml"

# The desktop's caches, built from the tree alone: the card-file types with their magic, and
# Pellick as the handler of telephone links, Quendry of card files.
errors=$(XDG_DATA_DIRS=$share update-mime-database "$share/mime" 2>&1) || fail "update-mime-database: $errors"
[ -z "$errors" ] || fail "update-mime-database: $errors"
grep -q ':application/x-quendry-cardfile:\*\.qdr' "$share/mime/globs2" || fail "no *.qdr glob"
grep -q ':application/x-mscardfile:\*\.crd' "$share/mime/globs2" || fail "no *.crd glob"
# The magic rules ("offset=" then the length and the bytes) match the first bytes of card files
# that the installed quendry-cli writes.
hex() { od -An -tx1 -v | tr -d ' \n'; }
magic=$(hex <"$share/mime/magic")
printf 'Ada,Lovelace\n' >"$root/cards.csv"
for kind in "qdr 4" "crd 3"; do
  read -r extension length <<<"$kind"
  "$usr/bin/quendry-cli" convert "$root/cards.csv" "$root/cards.$extension" 2>/dev/null
  start=$(head -c "$length" "$root/cards.$extension" | hex)
  [[ $magic == *"3e303d000${length}$start"* ]] || fail "no magic rule for the bytes $start of a .$extension file"
done
update-desktop-database "$share/applications"
cache=$share/applications/mimeinfo.cache
grep -q '^x-scheme-handler/tel=org.example.Pellick.desktop;' "$cache" || fail "plick does not handle tel:"
grep -q '^x-scheme-handler/callto=org.example.Pellick.desktop;' "$cache" || fail "plick does not handle callto:"
grep -q '^application/x-quendry-cardfile=org.example.Quendry.desktop;' "$cache" || fail "quendry does not open .qdr"
echo "install tree ok"
