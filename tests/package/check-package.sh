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

# A user's shell: no outer make's job server, no test registry or configuration folder; four
# build jobs, as the tests use, on a shared machine.
not_a_users=(-u MAKEFLAGS -u MFLAGS -u MAKELEVEL -u HVCTRL32_REGISTRY -u XDG_CONFIG_HOME)
if ! (cd "$clone" && env "${not_a_users[@]}" HOME="$home" JOBS=4 \
        bash -euo pipefail "$work/readme.sh") >"$work/readme.log" 2>&1; then
  cat "$work/readme.log"
  fail "the README's lines failed (above; the script is $work/readme.sh)"
fi

for f in lib/libhvctrl32.so lib/libstandin.so include/hvctrl32.h \
         include/hvctrl32-platform/windows.h include/hvctrl32-platform/standin.h \
         lib/pkgconfig/hvctrl32.pc; do
  need "$home/hvctrl32/linux-i386/$f"
done
for f in bin/HVCTRL32.dll lib/libHVCTRL32.dll.a lib/HVCTRL32.lib lib/HVCTRL32.def \
         include/hvctrl32.h; do
  need "$home/hvctrl32/windows-i686/$f"
done
for package in linux-i386 windows-i686; do
  for f in HVCTRL32Config.cmake HVCTRL32ConfigVersion.cmake mingw-i686.cmake linux-i386.cmake; do
    need "$home/hvctrl32/$package/lib/cmake/HVCTRL32/$f"
  done
done

# Over the stand-in the hosts kept their setting where the README says and wrote their window.
registry="$home/.config/hvctrl32/registry.reg"
[ -f "$registry" ] || fail "no registry file at ~/.config/hvctrl32/registry.reg"
grep -qF '[HKEY_CURRENT_USER\Software\HVCTRL32 package host]' "$registry" \
  || fail "the hosts' setting is not in ~/.config/hvctrl32/registry.reg"
[ "$(head -c 8 "$clone/package-host.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] \
  || fail "package-host.png is no PNG picture"

# The version the header keeps is the one both packages and pkg-config report.
version=$(sed -n 's/^#define HVCTRL32_VERSION_\(MAJOR\|MINOR\|PATCH\) \([0-9][0-9]*\)$/\2/p' \
            "$home/hvctrl32/linux-i386/include/hvctrl32.h" | paste -sd.)
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "the installed header holds no version ($version)"
pc_version=$(PKG_CONFIG_PATH="$home/hvctrl32/linux-i386/lib/pkgconfig" pkg-config --modversion hvctrl32)
[ "$pc_version" = "$version" ] || fail "pkg-config says $pc_version, the header $version"
for package in linux-i386 windows-i686; do
  grep -qF "set(PACKAGE_VERSION \"$version\")" \
       "$home/hvctrl32/$package/lib/cmake/HVCTRL32/HVCTRL32ConfigVersion.cmake" \
    || fail "the $package CMake package is not version $version"
done

# The pkg-config host and the CMake hosts of six languages said so.
hosts=$(grep -c "^package host: ok$" "$work/readme.log" || true)
[ "$hosts" -ge 7 ] || { cat "$work/readme.log"; fail "$hosts Linux hosts said ok, not 7"; }
for exe in build/host.exe build/host-windows/package_host_{c90,c99,c11,cxx98,cxx11,cxx20}.exe; do
  [ -f "$clone/$exe" ] || fail "the README's lines made no $exe"
  # grep reads all of it: with -q it would stop early, and pipefail would report the SIGPIPE.
  i686-w64-mingw32-objdump -p "$clone/$exe" | grep "DLL Name: HVCTRL32.dll" >/dev/null \
    || fail "$exe does not import HVCTRL32.dll"
done
echo "check-package: the README's lines built, installed and used both packages"
