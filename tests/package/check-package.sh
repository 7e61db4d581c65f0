#!/usr/bin/env bash
# Runs the README's "Install and use" lines as a new user would: the ```sh blocks of that
# section, in order, as one script, from the top of a clean copy of the source tree (the files
# git tracks or would track, as they stand), with HOME a scratch folder and nothing of the
# test's own environment that a user would not have. Then checks what they left behind.
#   check-package.sh <source dir> <scratch dir>
set -euo pipefail
src=$1 work=$2
clone="$work/clone" home="$work/home"
rm -rf "$work"
mkdir -p "$clone" "$home"

fail() { echo "check-package: $*"; exit 1; }
need() { [ -e "$1" ] || fail "${1#"$home/"} was not installed"; }

git -C "$src" rev-parse --git-dir >/dev/null 2>&1 || fail "$src is not a git checkout"
(cd "$src" && git ls-files -z --cached --others --exclude-standard) |
  while IFS= read -r -d '' file; do
    [ -e "$src/$file" ] && printf '%s\0' "$file"
  done | (cd "$src" && xargs -0 cp --parents -t "$clone")

awk '/^## / { section = ($0 == "## Install and use") }
     section && /^```/ { inblock = !inblock && ($0 == "```sh"); next }
     section && inblock' "$src/README.md" >"$work/readme.sh"
[ -s "$work/readme.sh" ] || fail "the README has no sh lines under \"## Install and use\""

# A user's shell: no outer make's job server, no test registry; four build jobs, as the
# tests use, on a shared machine.
if ! (cd "$clone" && env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL -u HVCTRL32_REGISTRY \
        HOME="$home" JOBS=4 bash -euo pipefail "$work/readme.sh") >"$work/readme.log" 2>&1; then
  cat "$work/readme.log"
  fail "the README's lines failed (above; the script is $work/readme.sh)"
fi

for f in lib/libhvctrl32.so lib/libstandin.so include/hvctrl32.h \
         include/hvctrl32-platform/windows.h include/hvctrl32-platform/standin.h \
         lib/cmake/HVCTRL32/HVCTRL32Config.cmake lib/pkgconfig/hvctrl32.pc; do
  need "$home/hvctrl32/linux-i386/$f"
done
for f in bin/HVCTRL32.dll lib/libHVCTRL32.dll.a lib/HVCTRL32.def include/hvctrl32.h \
         lib/cmake/HVCTRL32/HVCTRL32Config.cmake; do
  need "$home/hvctrl32/windows-i686/$f"
done

hosts=$(grep -c "^package host: ok$" "$work/readme.log" || true)
[ "$hosts" -ge 3 ] || { cat "$work/readme.log"; fail "$hosts Linux hosts said ok, not 3"; }
for exe in build/host.exe build/host-windows/package_host.exe build/host-windows/package_host_cxx.exe; do
  [ -f "$clone/$exe" ] || fail "the README's lines made no $exe"
  # grep reads all of it: with -q it would stop early, and pipefail would report the SIGPIPE.
  i686-w64-mingw32-objdump -p "$clone/$exe" | grep "DLL Name: HVCTRL32.dll" >/dev/null \
    || fail "$exe does not import HVCTRL32.dll"
done
echo "check-package: the README's lines built, installed and used both packages"
