#!/usr/bin/env bash
# Makes the Debian package from a build folder and checks it: what it holds, the dependencies
# dpkg-shlibdeps found, and lintian's report, which must hold no error.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$out" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1) ||
  fail "cpack: $(cat "$out/cpack.log")"
debs=("$out"/quendry_*.deb)
[ -f "${debs[0]}" ] || fail "no package made"
deb=${debs[0]}

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/quendry ./usr/bin/plick ./usr/bin/quendry-cli \
  ./usr/share/applications/org.example.Quendry.desktop ./usr/share/applications/org.example.Pellick.desktop \
  ./usr/share/metainfo/org.example.Quendry.metainfo.xml ./usr/share/mime/packages/org.example.Quendry.xml \
  ./usr/share/icons/hicolor/48x48/apps/org.example.Quendry.png ./usr/share/man/man1/plick.1.gz \
  ./usr/share/doc/quendry/copyright ./usr/share/doc/quendry/changelog.gz; do
  grep -qx "$file" <<<"$contents" || fail "the package lacks $file"
done
! grep -q '^\./usr/local\|/build/' <<<"$contents" || fail "the package holds build or /usr/local paths"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libc6 libstdc++6 libqt6widgets6 libqt6network6 libicu72 libqt6svg6; do
  grep -q "\b$package\b" <<<"$depends" || fail "Depends lacks $package: $depends"
done

# lintian says E: for errors; warnings and notes are printed for the reader.
report=$(lintian --tag-display-limit 0 "$deb" 2>&1 || true)
[ -z "$report" ] || echo "$report"
! grep -q '^E: ' <<<"$report" || fail "lintian reports errors"
echo "package ok: $(basename "$deb")"
