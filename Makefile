# The two commands: `make gallery` builds and runs the gallery, `make test` builds and runs
# every test. Both install what is missing first.
JOBS ?= $(shell nproc)
CTEST_FLAGS ?= --output-on-failure -j $(JOBS) --timeout 600

.PHONY: all deps configure build test test-linux test-asan test-windows gallery docs bench install clean

all: build

deps:
	@tools/install-deps

build/linux-i386/build.ninja: | deps
	cmake --preset linux-i386 >/dev/null

build/linux-i386-asan/build.ninja: | deps
	cmake --preset linux-i386-asan >/dev/null

build/windows-i686/build.ninja: | deps
	cmake --preset windows-i686 >/dev/null

build: deps build/linux-i386/build.ninja
	cmake --build --preset linux-i386 -j $(JOBS)

# The Windows build comes first: the export check of the Linux tests reads its DLL.
test: deps test-windows test-linux test-asan

test-linux: build/linux-i386/build.ninja
	cmake --build --preset linux-i386 -j $(JOBS)
	ctest --test-dir build/linux-i386 $(CTEST_FLAGS)
	@cat build/linux-i386/tests/wine/summary 2>/dev/null || true

test-asan: build/linux-i386-asan/build.ninja
	cmake --build --preset linux-i386-asan -j $(JOBS)
	ctest --test-dir build/linux-i386-asan $(CTEST_FLAGS)

test-windows: build/windows-i686/build.ninja
	cmake --build --preset windows-i686 -j $(JOBS)

# Headless by default: the stand-in's gallery writes its PNG files. With LIVE=1 the real
# hvgallery.exe runs under Wine in a window on $(DISPLAY), for a person to click.
ifeq ($(LIVE),1)
gallery: deps build/windows-i686/build.ninja build/linux-i386/build.ninja
	@[ -n "$$DISPLAY" ] || { echo "make gallery LIVE=1: no display (DISPLAY is not set); run it in a desktop session, or without LIVE=1 for the pictures" >&2; exit 1; }
	cmake --build --preset windows-i686 -j $(JOBS)
	cmake --build --preset linux-i386 -j $(JOBS) --target hv_standin_defaults
	tools/wine-run --live -p build/windows-i686/src build/windows-i686/demo/gallery/hvgallery.exe
else
gallery: deps build/linux-i386/build.ninja
	cmake --build --preset linux-i386 -j $(JOBS) --target hvgallery
	build/linux-i386/demo/gallery/hvgallery
endif

# The reference under docs/: its pictures from a fresh run of the gallery, the generated part
# of each page from include/hvctrl32.h. The test hv_docs_current fails until this has run.
docs: deps build/linux-i386/build.ninja
	cmake --build --preset linux-i386 -j $(JOBS) --target hvgallery hv_docs
	rm -rf build/linux-i386/docs-gallery
	build/linux-i386/demo/gallery/hvgallery build/linux-i386/docs-gallery
	build/linux-i386/tools/docs/hv_docs update include/hvctrl32.h docs build/linux-i386/docs-gallery

bench: deps build/linux-i386/build.ninja
	cmake --build --preset linux-i386 -j $(JOBS)
	@for b in build/linux-i386/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# Builds the two libraries and installs them under PREFIX: the DLL's package in
# PREFIX/windows-i686, the Linux one in PREFIX/linux-i386 (each a CMake package; see README).
install: deps build/windows-i686/build.ninja build/linux-i386/build.ninja
	@[ -n "$(PREFIX)" ] || { echo "make install: say where, as in make install PREFIX=$$HOME/hvctrl32" >&2; exit 1; }
	cmake --build --preset windows-i686 -j $(JOBS) --target hvctrl32
	cmake --build --preset linux-i386 -j $(JOBS) --target hvctrl32 standin
	cmake --install build/windows-i686 --prefix "$(abspath $(PREFIX))/windows-i686"
	cmake --install build/linux-i386 --prefix "$(abspath $(PREFIX))/linux-i386"

clean:
	rm -rf build
