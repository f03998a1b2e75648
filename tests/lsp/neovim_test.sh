#!/usr/bin/env bash
# Neovim (headless) as a real client of orbil-lsp on a copy of the Z80 example.
#   neovim_test.sh ORBIL_LSP EXAMPLE_DIR
set -euo pipefail
server=$1
example=$2
here=$(cd "$(dirname "$0")" && pwd)
command -v nvim >/dev/null || { echo "nvim is missing: install the Debian package 'neovim'" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
work=$scratch/project
home=$scratch/home
mkdir -p "$work" "$home"
cp "$example"/* "$work/"
before=$(cd "$work" && ls | sort)
# Neovim's own files (log, shada, swap) go to a home of its own.
export ORBIL_LSP=$server ORBIL_PROJECT=$work HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
       XDG_STATE_HOME=$home/state XDG_CACHE_HOME=$home/cache
timeout 120 nvim --headless --clean -n -c "luafile $here/neovim_client.lua" </dev/null
# The check wrote nothing beside the sources, and the buffer's edit never reached the disk.
after=$(cd "$work" && ls | sort)
[ "$before" = "$after" ] || { echo "files changed in the project folder: $after" >&2; exit 1; }
cmp -s "$example/crc16.asm" "$work/crc16.asm" || { echo "crc16.asm was written" >&2; exit 1; }
