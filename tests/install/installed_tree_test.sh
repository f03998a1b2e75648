#!/usr/bin/env bash
# `cmake --install` into a scratch prefix, then the installed tree as a user meets it.
# Usage: installed_tree_test.sh BUILD SOURCE VERSION
set -euo pipefail
build=$1 source=$2 version=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
. "$source/tests/install/tree_checks.sh"

cmake --install "$build" --prefix "$scratch/prefix" >"$scratch/install.log" || { cat "$scratch/install.log"; fail "cmake --install"; }
# A second installation over the first replaces the links.
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null || fail "cmake --install over an installation"
check_installed_tree "$scratch/prefix" "$build" "$source" "$version" "$scratch"
echo "installed tree in $scratch/prefix: fine"
