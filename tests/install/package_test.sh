#!/usr/bin/env bash
# The Debian package made by CPack: its name and fields, the tree it unpacks to (checked as an
# installed tree), and lintian's verdict (no errors; skipped when lintian is not installed).
# Usage: package_test.sh BUILD SOURCE VERSION
set -euo pipefail
build=$1 source=$2 version=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
. "$source/tests/install/tree_checks.sh"

(cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1) ||
  { cat "$scratch/cpack.log"; fail "cpack"; }
arch=$(dpkg --print-architecture)
deb=$scratch/out/orbil_${version}_${arch}.deb
[ -f "$deb" ] || fail "no $deb: $(ls "$scratch/out")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = orbil ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = devel ] || fail "Section: $(field Section)"
[ "$(field Homepage)" = https://orbil.dev/ ] || fail "Homepage: $(field Homepage)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
# Fields are read once: "field X | grep -q" fails at random under pipefail, when grep stops
# reading before dpkg-deb has written everything (SIGPIPE).
depends=$(field Depends)
description=$(field Description)
for dependency in libqt6widgets6 libqt6svg6 fonts-dejavu-core; do
  [[ $depends == *"$dependency"* ]] || fail "Depends lacks $dependency: $depends"
done
[ "$(wc -l <<<"$description")" -gt 3 ] || fail "no long description"
for program in orbil-asm orbil-lsp; do
  [[ $description == *"$program"* ]] || fail "the description does not name $program"
done

dpkg-deb -x "$deb" "$scratch/root"
check_installed_tree "$scratch/root/usr" "$build" "$source" "$version" "$scratch"
[ -f "$scratch/root/usr/share/doc/orbil/copyright" ] || fail "no copyright file"

if ! command -v lintian >/dev/null; then
  echo "lintian not installed: package not linted"
  exit 0
fi
lintian --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>&1 || true
cat "$scratch/lintian.log"
if grep -q '^E: ' "$scratch/lintian.log"; then
  fail "lintian reports errors"
fi
echo "package $(basename "$deb") ($(stat -c %s "$deb") bytes): fine"
