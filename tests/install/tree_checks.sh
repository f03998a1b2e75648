# Checks of an installed Orbil tree (sourced by the installation and package tests).
# check_installed_tree ROOT BUILD SOURCE VERSION SCRATCH: ROOT is the prefix (PREFIX or the
# package's usr); BUILD the build tree; SOURCE the source tree; SCRATCH a folder to work in.

fail() { echo "FAIL: $*" >&2; exit 1; }

check_installed_tree() {
  local root=$1 build=$2 source=$3 version=$4 scratch=$5
  local programs=$root/lib/orbil

  # Everything in one program directory, nothing of the tests.
  local expected=(orbil orbil-asm orbil-lsp libParser.so libOrbilDialogs.so TGT_Z80.so TGT_51.so TGT_AVR.so TGT_48.so
                  PARSER.SHP PARSER.SHR TGT_Z80.SHP TGT_Z80.SHR TGT_51.SHP TGT_51.SHR TGT_51.PRC
                  TGT_AVR.SHP TGT_AVR.SHR TGT_AVR.PRC TGT_48.SHP TGT_48.SHR)
  for f in "${expected[@]}"; do
    [ -f "$programs/$f" ] || fail "$programs/$f missing"
  done
  [ -z "$(find "$programs" -maxdepth 1 -iname 'TGT_TEST*')" ] || fail "test back-ends installed"
  [ -e "$programs/orbil.INI" ] && fail "a settings file in the program directory"
  if [ -d "$build/bin/help" ]; then
    diff -r "$build/bin/help" "$programs/help" >/dev/null || fail "help pages differ from the build tree's"
  fi
  for qm in "$build"/bin/translations/*.qm; do
    [ -e "$qm" ] || continue
    cmp -s "$qm" "$programs/translations/$(basename "$qm")" || fail "translation $(basename "$qm") not installed"
  done

  # The commands are relative links into the program directory; every library is found through
  # $ORIGIN alone.
  for p in orbil orbil-asm orbil-lsp; do
    [ -L "$root/bin/$p" ] || fail "$root/bin/$p is not a symbolic link"
    [ "$(readlink "$root/bin/$p")" = "../lib/orbil/$p" ] || fail "$root/bin/$p -> $(readlink "$root/bin/$p")"
    [ -x "$root/bin/$p" ] || fail "$root/bin/$p does not reach a program"
  done
  for elf in orbil orbil-asm orbil-lsp libParser.so libOrbilDialogs.so TGT_Z80.so TGT_51.so TGT_AVR.so TGT_48.so; do
    local paths
    paths=$(readelf -d "$programs/$elf" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]/\2/p')
    [ "$paths" = '$ORIGIN' ] || fail "$elf: library search path '$paths' (want \$ORIGIN)"
  done

  # The programs through their links: versions, back-ends, the examples.
  local program
  for program in orbil-asm orbil-lsp; do
    [ "$("$root/bin/$program" --version)" = "$program $version" ] || fail "$program --version: $("$root/bin/$program" --version)"
  done
  local ide
  ide=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$root/bin/orbil" --version) || fail "orbil --version failed"
  [ "$ide" = "orbil $version" ] || fail "orbil --version: $ide"
  # The language server answers initialize without a display and ends with 0 after shutdown and exit.
  local lsp_in='' body
  for body in '{"jsonrpc":"2.0","id":1,"method":"initialize","params":{}}' '{"jsonrpc":"2.0","id":2,"method":"shutdown"}' \
              '{"jsonrpc":"2.0","method":"exit"}'; do
    lsp_in+="Content-Length: ${#body}"$'\r\n\r\n'"$body"
  done
  local lsp_out
  lsp_out=$(printf '%s' "$lsp_in" | env -u DISPLAY -u WAYLAND_DISPLAY "$root/bin/orbil-lsp") || fail "orbil-lsp did not end with 0"
  grep -q '"textDocumentSync"' <<<"$lsp_out" || fail "orbil-lsp did not answer initialize: $lsp_out"
  [ "$("$root/bin/orbil-asm" --list-cpus | wc -l)" -eq 4 ] || fail "orbil-asm --list-cpus: $("$root/bin/orbil-asm" --list-cpus)"

  # The examples assemble with the installed orbil-asm to the same code as with the build tree's.
  cp -r "$source/examples" "$scratch/installed"
  cp -r "$source/examples" "$scratch/built"
  env -u DISPLAY -u WAYLAND_DISPLAY "$source/scripts/run-examples.sh" "$root" "$scratch/installed" >"$scratch/installed.log" 2>&1 ||
    { cat "$scratch/installed.log"; fail "the examples did not assemble with $root/bin/orbil-asm"; }
  env -u DISPLAY -u WAYLAND_DISPLAY "$source/scripts/run-examples.sh" "$build" "$scratch/built" >/dev/null 2>&1 ||
    fail "the examples did not assemble in the build tree"
  local outputs
  outputs=$(cd "$scratch/built" && find . -name '*.BIN' -o -name '*.HEX' | sort)
  [ -n "$outputs" ] || fail "the examples made no code"
  for f in $outputs; do
    cmp -s "$scratch/built/$f" "$scratch/installed/$f" || fail "$f differs from the build tree's"
  done

  # Manual pages: present, clean for man, and the command-line programs' pages name every option of
  # their --help.
  for page in orbil orbil-asm orbil-lsp; do
    local man=$root/share/man/man1/$page.1.gz
    [ -f "$man" ] || fail "$man missing"
    if command -v man >/dev/null; then
      local warnings
      warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$man" 2>&1 >/dev/null)
      [ -z "$warnings" ] || fail "$page.1: $warnings"
    fi
  done
  local page options
  for program in orbil-asm orbil-lsp; do
    page=$(zcat "$root/share/man/man1/$program.1.gz" | sed 's/\\-/-/g')
    options=$("$root/bin/$program" --help | grep -o -- '^ *-[-a-zA-Z]*' | tr -d ' ')
    [ -n "$options" ] || fail "$program --help names no options"
    for option in $options; do
      grep -q -- "$option" <<<"$page" || fail "$program.1 does not describe $option"
    done
  done
  grep -q -- "--version" <<<"$(zcat "$root/share/man/man1/orbil.1.gz" | sed 's/\\-/-/g')" || fail "orbil.1 lacks --version"

  # Desktop integration: the entry, the icons in every size, the MIME types.
  [ -f "$root/share/applications/orbil.desktop" ] || fail "desktop entry missing"
  [ -f "$root/share/icons/hicolor/scalable/apps/orbil.svg" ] || fail "scalable icon missing"
  for size in 16 22 24 32 48 64 128 256; do
    local png=$root/share/icons/hicolor/${size}x${size}/apps/orbil.png
    file "$png" | grep -q "PNG image data, $size x $size" || fail "$png: $(file "$png")"
  done
  if command -v update-mime-database >/dev/null; then
    mkdir -p "$scratch/mime/packages"
    cp "$root/share/mime/packages/orbil.xml" "$scratch/mime/packages/"
    update-mime-database "$scratch/mime" 2>/dev/null || fail "update-mime-database rejects orbil.xml"
    grep -qx '50:application/x-orbil-project:\*\.apj' "$scratch/mime/globs2" || fail "no project glob: $(cat "$scratch/mime/globs2")"
    grep -qx '50:text/x-asm:\*\.asm' "$scratch/mime/globs2" || fail "no source glob"
  fi

  # The installed IDE: /A assembles a file with the back-end from the program directory and ends;
  # it reads and writes the settings in the user's configuration folder, not beside the program.
  local user=$scratch/user
  mkdir -p "$user/home" "$user/run" "$user/config/orbil" && chmod 700 "$user/run"
  printf ' ORG 100H\r\n NOP\r\n LD A,5\r\n' >"$user/prog.asm"
  printf '[Assembler]\r\nDLLName="TGT_Z80.so"\r\n' >"$user/config/orbil/orbil.INI"
  env -u DISPLAY -u WAYLAND_DISPLAY -u ORBIL_INI QT_QPA_PLATFORM=offscreen HOME="$user/home" \
      XDG_CONFIG_HOME="$user/config" XDG_DATA_HOME="$user/data" XDG_RUNTIME_DIR="$user/run" \
      timeout 60 "$root/bin/orbil" /A "$user/prog.asm" >"$user/orbil.log" 2>&1 ||
    { cat "$user/orbil.log"; fail "orbil /A did not end successfully"; }
  [ "$(od -An -tx1 "$user/prog.BIN" | tr -d ' \n')" = "003e05" ] || fail "orbil /A made no code"
  grep -q '^\[Editor\]' "$user/config/orbil/orbil.INI" || fail "settings not written to \$XDG_CONFIG_HOME/orbil"
  [ -e "$programs/orbil.INI" ] && fail "settings written into the program directory"
  return 0
}
