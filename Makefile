# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# make run   installs what is missing, builds and starts Quomira100
# make test  installs what is missing, builds and runs every test
# make test-noqt  builds and tests the layers that need no Qt, with Qt out of reach
# make package  builds a Debian package
# make repro-check  builds the package again elsewhere and compares them bit for bit
# make bench    builds in Release and measures speed and memory against goals
# make fuzz     runs each fuzz target for 30 s (clang, libFuzzer)
# make soak     a million presses under the sanitizers, memory watched
# make windows  cross-builds Quomira100.exe and quomira.exe for 64-bit Windows
# make test-windows  also runs the Windows build's tests under Wine
# make windows-package  the Windows release: a .zip and an installer
# make web      the web page in build/web (WebAssembly, emscripten)
# make test-web  also runs its tests, in node and in headless Chromium
# make web-package  the web page as a .zip for a static host
# make repro-windows  builds the Windows release twice and compares
# make test-cross  cross-builds the layers without Qt for i386 and s390x and
#                  runs their tests under qemu-user
# make test-arches  the same for arm64, armhf, ppc64el and riscv64
# Every target works in a folder whose path has spaces and writes only inside
# this tree.

# The first goal, when make is given none: the list above.
.DEFAULT_GOAL := help
.PHONY: help
help:
	@sed -n 's/^# \(make .*\)/\1/p; s/^#   \(   .*\)/\1/p' $(firstword $(MAKEFILE_LIST))

# The tree builds with CMake. debhelper's own make build system, which a
# plain `dh $@` picks for this file, passes INSTALL=install
# --strip-program=true: it stops here at once, naming the build system to ask for.
ifeq ($(origin INSTALL)/$(INSTALL),command line/install --strip-program=true)
$(error This tree builds with CMake, not through this Makefile: debian/rules needs  dh $$@ --buildsystem=cmake)
endif

BUILD_PACKAGES := cmake ninja-build g++ make git qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core doctest-dev
NOQT_PACKAGES := cmake ninja-build g++ make git doctest-dev
# Number text reads with fast_float and prints with dragonbox on every platform.
NUMBER_PACKAGES := libdragonbox-dev libfast-float-dev
BUILD_PACKAGES += $(NUMBER_PACKAGES)
NOQT_PACKAGES += $(NUMBER_PACKAGES)
TEST_PACKAGES := xvfb xauth x11-utils imagemagick clang-format desktop-file-utils appstream dpkg-dev file man-db locales \
  lintian reuse librsvg2-bin bash-completion pkg-config zsh fish mandoc
TEST_PACKAGES += xdotool xclip dbus-daemon dbus-bin at-spi2-core orca python3-pyatspi

.PHONY: run test test-asan test-noqt build deps test-deps package package-identity bench fuzz soak windows test-windows windows-package
.PHONY: web test-web web-package

deps:
	@sh tools/install-deps $(BUILD_PACKAGES)

test-deps: deps
	@sh tools/install-deps $(TEST_PACKAGES)

build: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev

run: build
	@if [ -z "$${DISPLAY:-}" ] && [ -z "$${WAYLAND_DISPLAY:-}" ]; then \
	  echo "No display to show the window on: run it under Xvfb with  xvfb-run -a build/dev/app/qt/Quomira100"; \
	else \
	  build/dev/app/qt/Quomira100; \
	fi

test: test-deps build
	@ctest --preset dev

# The tests of the Qt-free layers in a build that cannot find Qt.
test-noqt:
	@sh tools/install-deps $(NOQT_PACKAGES)
	@cmake --preset noqt >/dev/null
	@cmake --build --preset noqt
	@ctest --preset noqt

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: test-deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan

# A Debian package in this folder: apt-get install ./quomira100_*.deb
# Its maintainer is the packager, named as Debian's tools name them:
#   DEBFULLNAME='Jane Doe' DEBEMAIL=jane@example.org make package
# cpack gives the .deb's members the modes of its files, so its umask is set.
package: package-identity deps
	@sh tools/install-deps dpkg-dev file pkg-config bash-completion
	@cmake --preset release >/dev/null
	@cmake --build --preset release
	@rm -f build/package/quomira100_*.deb
	@cd build/release && umask 022 && cpack -G DEB -B "$(CURDIR)/build/package" >/dev/null
	@cp build/package/quomira100_*.deb .
	@ls quomira100_$$(cat build/release/generated/display_version)_*.deb

# The package and the web page's .zip built again from a clone in another
# folder, compared with the ones make package and make web-package made
# (tools/repro-check).
.PHONY: repro-check
repro-check: deps
	@sh tools/install-deps lintian $(WEB_PACKAGES)
	@sh tools/repro-check

package-identity:
	$(if $(and $(strip $(DEBFULLNAME)),$(strip $(DEBEMAIL))),,$(error Set DEBFULLNAME and DEBEMAIL to the packager's name and e-mail address, e.g. DEBFULLNAME='Jane Doe' DEBEMAIL=jane@example.org make package))

BENCH_PACKAGES := libbenchmark-dev valgrind libxcb1-dev pkg-config python3 xvfb xauth
BENCH_OUT := build/release/bench

# Speed and memory against the project's goals, in one table. Fails only when
# a measurement could not be made; a missed goal is a "NO" in the table.
bench: deps
	@sh tools/install-deps $(BENCH_PACKAGES)
	@cmake --preset release -DQUOMIRA_BENCH=ON >/dev/null
	@cmake --build --preset release
	@rm -rf $(BENCH_OUT)/callgrind && mkdir -p $(BENCH_OUT)/callgrind
	@valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=$(BENCH_OUT)/callgrind/press.%p \
	  --log-file=$(BENCH_OUT)/valgrind.log $(BENCH_OUT)/press_count 100 \
	  || { echo "Counting the press instructions failed: see $(BENCH_OUT)/valgrind.log" >&2; exit 1; }
	@$(BENCH_OUT)/press_bench --benchmark_repetitions=20 --benchmark_enable_random_interleaving=true \
	  --benchmark_min_time=0.05 --benchmark_format=json --benchmark_out=$(BENCH_OUT)/press.json >/dev/null
	@$(BENCH_OUT)/window_press > $(BENCH_OUT)/window.txt 2>/dev/null
	@sh bench/startup build/release 10 > $(BENCH_OUT)/startup.txt
	@$(MAKE) --no-print-directory windows >/dev/null
	@sh bench/wine_startup build/windows $(BENCH_OUT)/mapwatch 20 > $(BENCH_OUT)/windows.txt
	@$(MAKE) --no-print-directory web web-npm >/dev/null
	@$(WEB_PYTHON) bench/web/web_bench.py build/web 21 > $(BENCH_OUT)/web.txt
	@python3 bench/report.py --press-json $(BENCH_OUT)/press.json --press-counts $(BENCH_OUT)/callgrind \
	  --window $(BENCH_OUT)/window.txt --startup $(BENCH_OUT)/startup.txt --windows $(BENCH_OUT)/windows.txt \
	  --web $(BENCH_OUT)/web.txt

FUZZ_PACKAGES := clang libclang-rt-14-dev

# Each fuzz target for FUZZ_SECONDS, from its corpus and its regression cases.
FUZZ_SECONDS ?= 30
fuzz: deps
	@sh tools/install-deps $(FUZZ_PACKAGES)
	@sh tools/fuzz $(FUZZ_SECONDS)

# A million presses under AddressSanitizer's leak checker. The quarantine is
# kept small so that resident memory reaches its level during the warm-up.
soak: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan --target soak
	@ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16 build/asan/fuzz/soak

WINDOWS_PACKAGES := cmake ninja-build make g++ g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
  wine wine64 doctest-dev python3 nsis xvfb xauth x11-utils imagemagick xdotool xclip
WINDOWS_PACKAGES += $(NUMBER_PACKAGES)

# The Windows build needs no Qt. Its command line is compared with a native
# build of the command line alone (build/windows-native).
windows:
	@sh tools/install-deps $(WINDOWS_PACKAGES)
	@cmake --preset windows >/dev/null
	@cmake --build --preset windows
	@cmake --preset windows-native >/dev/null
	@cmake --build --preset windows-native

# The tests under Wine, in the prefix build/windows/wineprefix: brought up
# before the first test and ended after the last, whatever their outcome.
test-windows: windows
	@sh tools/wine-prefix start
	@status=0; ctest --preset windows || status=$$?; sh tools/wine-prefix stop; exit $$status

# quomira100-VERSION-win64.zip and quomira100-VERSION-win64-setup.exe in this folder.
windows-package: windows
	@version=$$(cat build/windows/generated/display_version) && \
	  cp "build/windows/packaging/windows/quomira100-$$version-win64.zip" \
	    "build/windows/packaging/windows/quomira100-$$version-win64-setup.exe" . && \
	  ls -l "quomira100-$$version-win64.zip" "quomira100-$$version-win64-setup.exe"

WEB_PACKAGES := cmake ninja-build make emscripten nodejs node-acorn $(NUMBER_PACKAGES) \
  doctest-dev g++ chromium chromium-driver python3 python3-selenium python3-pil
# webu: the page's Orca test (speech through speech-dispatcher, espeak-ng and a PulseAudio null sink)
WEB_PACKAGES += orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng pulseaudio pulseaudio-utils xvfb xauth xdotool dbus-daemon dbus-bin at-spi2-core python3-pyatspi
# Debian's python3, which has selenium, whatever python3 comes first on PATH.
WEB_PYTHON := /usr/bin/python3

# The page in build/web: index.html, the program with its WebAssembly inside,
# its style and pictures; it runs from file:// and from any static host.
web:
	@sh tools/install-deps $(WEB_PACKAGES)
	@cmake --preset web >/dev/null
	@cmake --build --preset web

# The Qt-free suites and the fuzz replays as WebAssembly in node, then the page
# in headless Chromium against the native command line (build/windows-native).
test-web: web
	@cmake --preset windows-native >/dev/null
	@cmake --build --preset windows-native
	@$(MAKE) --no-print-directory web-npm
	@ctest --preset web

# webu: axe-core and Lighthouse for the page's audits and bench, as pinned by
# tests/web/package-lock.json, in build/npm (npm comes with nodejs).
.PHONY: web-npm
web-npm:
	@command -v npm >/dev/null || { echo "npm is missing: it comes with the nodejs package" >&2; exit 1; }
	@mkdir -p build/npm && cp tests/web/package.json tests/web/package-lock.json build/npm/
	@cd build/npm && npm ci --no-audit --no-fund --loglevel=error >/dev/null

# quomira100-VERSION-web.zip in this folder: the page's folder with the README
# and the licence, to unpack on a static host; the same bytes from the same
# sources (packaging/web).
web-package: web
	@cmake --build --preset web --target web_package
	@version=$$(cat build/wasm/generated/display_version) && \
	  cp "build/wasm/packaging/web/quomira100-$$version-web.zip" . && ls -l "quomira100-$$version-web.zip"

# The Windows release built twice from two clones of the last commit in two
# folders, compared byte for byte.
.PHONY: repro-windows
repro-windows:
	@sh tools/install-deps $(WINDOWS_PACKAGES) diffoscope-minimal p7zip-full
	@sh tests/windows/repro_check.sh

CROSS_PACKAGES := cmake ninja-build make doctest-dev qemu-user $(NUMBER_PACKAGES)
CROSS_ARCHES := i386 s390x
MORE_ARCHES := arm64 armhf ppc64el riscv64
# Debian's cross compiler of each architecture.
cross_compiler = g++-$(patsubst i386,i686,$(patsubst arm64,aarch64,$(patsubst armhf,arm,$(patsubst ppc64el,powerpc64le,$(1)))))-linux-gnu$(if $(filter armhf,$(1)),eabihf)

.PHONY: test-cross test-arches $(addprefix test-cross-,$(CROSS_ARCHES) $(MORE_ARCHES))

# The layers without Qt, cross-built and tested under qemu-user: 32-bit x86
# and a big-endian machine, then the other release architectures.
test-cross: $(addprefix test-cross-,$(CROSS_ARCHES))
test-arches: $(addprefix test-cross-,$(MORE_ARCHES))

$(addprefix test-cross-,$(CROSS_ARCHES) $(MORE_ARCHES)): test-cross-%:
	@sh tools/install-deps $(CROSS_PACKAGES) $(call cross_compiler,$*)
	@cmake --preset cross-$* >/dev/null
	@cmake --build --preset cross-$*
	@ctest --preset cross-$*
