#!/usr/bin/env bash
# Installs both builds into a scratch folder the way a host developer would, then builds the
# host program of tests/package/host against each installed package: with find_package for
# both targets and with pkg-config for Linux. The Linux hosts are run; the Windows host must
# import HVCTRL32.dll.
#   check-package.sh <source dir> <linux build dir> <windows build dir> <scratch dir>
set -euo pipefail
src=$1 linux=$2 windows=$3 work=$4
host="$src/tests/package/host"
rm -rf "$work"
mkdir -p "$work"

quiet() { "$@" >"$work/last.log" 2>&1 || { cat "$work/last.log"; exit 1; }; }
need() { [ -e "$1" ] || { echo "check-package: $1 was not installed"; exit 1; }; }

quiet cmake --install "$linux" --prefix "$work/linux"
for f in lib/libhvctrl32.so lib/libstandin.so include/hvctrl32.h \
         include/hvctrl32-platform/windows.h include/hvctrl32-platform/standin.h \
         lib/cmake/HVCTRL32/HVCTRL32Config.cmake lib/pkgconfig/hvctrl32.pc; do
  need "$work/linux/$f"
done
quiet cmake -S "$host" -B "$work/linux-host" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$src/cmake/linux-i386.cmake" -DCMAKE_PREFIX_PATH="$work/linux"
quiet cmake --build "$work/linux-host"
"$work/linux-host/package_host"

flags=$(PKG_CONFIG_PATH="$work/linux/lib/pkgconfig" pkg-config --cflags --libs hvctrl32)
# shellcheck disable=SC2086
quiet g++ "$host/host.cpp" -o "$work/pkgconfig-host" $flags
LD_LIBRARY_PATH="$work/linux/lib" "$work/pkgconfig-host"

quiet cmake --install "$windows" --prefix "$work/windows"
for f in bin/HVCTRL32.dll lib/libHVCTRL32.dll.a lib/HVCTRL32.def include/hvctrl32.h \
         lib/cmake/HVCTRL32/HVCTRL32Config.cmake; do
  need "$work/windows/$f"
done
quiet cmake -S "$host" -B "$work/windows-host" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$src/cmake/mingw-i686.cmake" -DCMAKE_PREFIX_PATH="$work/windows"
quiet cmake --build "$work/windows-host"
# grep reads all of it: with -q it would stop early, and pipefail would report the SIGPIPE.
i686-w64-mingw32-objdump -p "$work/windows-host/package_host.exe" | grep "DLL Name: HVCTRL32.dll" >/dev/null \
  || { echo "check-package: the Windows host does not import HVCTRL32.dll"; exit 1; }
echo "check-package: both packages installed, found and linked"
