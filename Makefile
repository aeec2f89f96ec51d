# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A front for the CMake presets (CMakePresets.json): each target installs the
# Debian packages its job needs and nothing else, then configures, builds and
# tests with the presets. `make` alone lists the targets:
# make run      installs what is missing, builds and starts Quomira100
# make test     installs what is missing, builds and runs every test
# make test-noqt  builds and tests the layers that need no Qt, with Qt out of reach
# make test-asan  the tests that run the programs' code, under the sanitizers
# make package  builds a Debian package
# make repro-check  builds the package again elsewhere and compares them bit for bit
# make debian-build-check  builds as Debian does, in a minimal chroot (root)
# make bench    builds in Release and measures speed and memory against goals
# make fuzz     runs each fuzz target for 30 s (clang, libFuzzer)
# make soak     a million presses under the sanitizers, memory watched
# make windows  cross-builds Quomira100.exe and quomira.exe for 64-bit Windows
# make test-windows  also runs the Windows build's tests under Wine
# make windows-package  the Windows release: a .zip and an installer
# make repro-windows  builds the Windows release again elsewhere and compares
# make web      the web page in build/web (WebAssembly, emscripten)
# make test-web  also runs its tests, in node and in headless Chromium
# make web-package  the web page as a .zip for a static host
# make test-cross  the layers without Qt for i386 and s390x, tested under qemu-user
# make test-arches  the same for arm64, armhf, ppc64el and riscv64
# make ci-deps  installs what every CI step needs, all at once
# Every target works in a folder whose path has spaces. What each writes
# stays inside this tree, but for the tests' scratch folders under TMPDIR
# (/tmp unless set; each removed when its test ends) and the X servers'
# sockets in /tmp/.X11-unix.

# The first goal, when make is given none: the list above.
.DEFAULT_GOAL := help
.PHONY: help
help:
	@sed -n 's/^# \(make .*\)/\1/p' $(firstword $(MAKEFILE_LIST))

# The tree builds with CMake. debhelper's own make build system, which a
# plain `dh $@` picks for this file, passes INSTALL=install
# --strip-program=true: it stops here at once, naming the build system to ask for.
ifeq ($(origin INSTALL)/$(INSTALL),command line/install --strip-program=true)
$(error This tree builds with CMake, not through this Makefile: debian/rules needs  dh $$@ --buildsystem=cmake)
endif

# Given to every configure, e.g. PRESET_FLAGS=-DBUILD_TESTING=OFF.
PRESET_FLAGS ?=
# $(call preset,NAME): configures and builds with the presets NAME.
preset = cmake --preset $(1) $(PRESET_FLAGS) >/dev/null && cmake --build --preset $(1)
install_deps = sh tools/install-deps $(1)

# The Debian packages of each job. Number text reads with fast_float and
# prints with dragonbox on every platform.
NUMBER_PACKAGES := libdragonbox-dev libfast-float-dev
# The Qt window and the command line (the README's Build-Depends and the
# tools the make targets use).
BUILD_PACKAGES := cmake ninja-build g++ make git pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev \
  fonts-dejavu-core doctest-dev $(NUMBER_PACKAGES)
# Their tests.
TEST_PACKAGES := xvfb xauth x11-utils imagemagick clang-format desktop-file-utils appstream dpkg-dev file man-db locales \
  lintian reuse librsvg2-bin bash-completion pkg-config zsh fish mandoc \
  xdotool xclip dbus-daemon dbus-bin at-spi2-core orca python3-pyatspi
NOQT_PACKAGES := cmake ninja-build g++ make git doctest-dev $(NUMBER_PACKAGES)
PACKAGE_PACKAGES := $(BUILD_PACKAGES) dpkg-dev file bash-completion
FUZZ_PACKAGES := $(BUILD_PACKAGES) clang libclang-rt-14-dev
# The Windows build, its tests and the native command line they compare with.
WINDOWS_PACKAGES := cmake ninja-build make g++ g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
  doctest-dev python3 nsis $(NUMBER_PACKAGES)
WINDOWS_TEST_PACKAGES := wine wine64 python3 xvfb xauth x11-utils imagemagick xdotool xclip
REPRO_WINDOWS_PACKAGES := $(WINDOWS_PACKAGES) diffoscope-minimal p7zip-full
# The page, its suites in node and the native command line they compare with.
WEB_PACKAGES := cmake ninja-build make emscripten nodejs node-acorn doctest-dev g++ python3 $(NUMBER_PACKAGES)
# The page in headless Chromium, in Firefox ESR (through npm's puppeteer-core)
# and in WebKitGTK; its Orca tests (speech through speech-dispatcher,
# espeak-ng and a PulseAudio null sink).
WEB_TEST_PACKAGES := chromium chromium-driver python3 python3-selenium python3-pil \
  firefox-esr webkit2gtk-driver \
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng pulseaudio pulseaudio-utils xvfb xauth xdotool \
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi
REPRO_PACKAGES := $(PACKAGE_PACKAGES) lintian $(WEB_PACKAGES)
BENCH_PACKAGES := $(BUILD_PACKAGES) libbenchmark-dev valgrind libxcb1-dev pkg-config python3 xvfb xauth \
  $(WINDOWS_PACKAGES) $(WINDOWS_TEST_PACKAGES) $(WEB_PACKAGES) $(WEB_TEST_PACKAGES)
CROSS_PACKAGES := cmake ninja-build make doctest-dev qemu-user $(NUMBER_PACKAGES)
DEBIAN_CHECK_PACKAGES := debootstrap lintian util-linux git
# Debian's python3, which has selenium, whatever python3 comes first on PATH.
WEB_PYTHON := /usr/bin/python3

.PHONY: run test test-asan test-noqt build deps test-deps package package-identity bench fuzz soak
.PHONY: windows test-windows windows-package repro-windows web test-web web-package web-npm
.PHONY: repro-check debian-build-check ci-deps

deps:
	@$(call install_deps,$(BUILD_PACKAGES))

# Every package of the CI steps (.ci/run) before any of them starts: one
# apt-get for the whole run on a fresh machine, where each step would run its own.
# As root with DEBIAN_CHECK_CACHE set, the chroot of make debian-build-check too,
# made or brought up to date there.
ci-deps:
	@$(call install_deps,$(sort $(TEST_PACKAGES) $(NOQT_PACKAGES) $(REPRO_PACKAGES) $(FUZZ_PACKAGES) \
	  $(WINDOWS_PACKAGES) $(WINDOWS_TEST_PACKAGES) $(REPRO_WINDOWS_PACKAGES) $(WEB_PACKAGES) $(WEB_TEST_PACKAGES) \
	  $(CROSS_PACKAGES) $(foreach arch,$(CROSS_ARCHES),$(call cross_compiler,$(arch))) \
	  $(if $(filter 0,$(shell id -u)),$(DEBIAN_CHECK_PACKAGES))))
	@if [ "$$(id -u)" -eq 0 ] && [ -n "$${DEBIAN_CHECK_CACHE:-}" ]; then sh tools/debian-build-check --prepare; fi

test-deps: deps
	@$(call install_deps,$(TEST_PACKAGES))

build: deps
	@$(call preset,dev)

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
	@$(call install_deps,$(NOQT_PACKAGES))
	@$(call preset,noqt)
	@ctest --preset noqt

# Under AddressSanitizer and UndefinedBehaviorSanitizer, the tests that run
# the programs' code (the asan test preset leaves out the lint and package
# checks, in which they could find nothing).
test-asan: test-deps
	@$(call preset,asan)
	@ctest --preset asan

# A Debian package in this folder: apt-get install ./quomira100_*.deb
# Its maintainer is the packager, named as Debian's tools name them:
#   DEBFULLNAME='Jane Doe' DEBEMAIL=jane@example.org make package
# cpack gives the .deb's members the modes of its files, so its umask is set.
package: package-identity
	@$(call install_deps,$(PACKAGE_PACKAGES))
	@$(call preset,release)
	@rm -f build/package/quomira100_*.deb
	@cd build/release && umask 022 && cpack -G DEB -B "$(CURDIR)/build/package" >/dev/null
	@cp build/package/quomira100_*.deb .
	@ls quomira100_$$(cat build/release/generated/display_version)_*.deb

package-identity:
	$(if $(and $(strip $(DEBFULLNAME)),$(strip $(DEBEMAIL))),,$(error Set DEBFULLNAME and DEBEMAIL to the packager's name and e-mail address, e.g. DEBFULLNAME='Jane Doe' DEBEMAIL=jane@example.org make package))

# The package and the web page's .zip built again from a clone in another
# folder, compared with the ones make package and make web-package made
# (tools/repro-check). It needs a git checkout, and says so at once.
repro-check:
	@sh tools/repro-check --checkout-only
	@$(call install_deps,$(REPRO_PACKAGES))
	@sh tools/repro-check

# The distribution's build in a minimal chroot (tools/debian-build-check);
# it says why when the machine does not allow it (no root, no debootstrap).
# DEBIAN_CHECK_CACHE=FOLDER keeps the chroot there between runs.
debian-build-check:
	@if [ "$$(id -u)" -eq 0 ]; then $(call install_deps,$(DEBIAN_CHECK_PACKAGES)); fi
	@sh tools/debian-build-check

BENCH_OUT := build/release/bench

# Speed and memory against the project's goals, in one table. Fails only when
# a measurement could not be made; a missed goal is a "NO" in the table.
bench:
	@$(call install_deps,$(BENCH_PACKAGES))
	@cmake --preset release -DQUOMIRA_BENCH=ON $(PRESET_FLAGS) >/dev/null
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

# Each fuzz target for FUZZ_SECONDS, from its corpus and its regression cases.
FUZZ_SECONDS ?= 30
fuzz:
	@$(call install_deps,$(FUZZ_PACKAGES))
	@sh tools/fuzz $(FUZZ_SECONDS)

# A million presses under AddressSanitizer's leak checker. The quarantine is
# kept small so that resident memory reaches its level during the warm-up.
soak: deps
	@cmake --preset asan $(PRESET_FLAGS) >/dev/null
	@cmake --build --preset asan --target soak
	@ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16 build/asan/fuzz/soak

# The Windows build needs no Qt. Its tests compare its command line with a
# native build of the command line alone, which it builds too (build/native).
windows:
	@$(call install_deps,$(WINDOWS_PACKAGES))
	@$(call preset,windows)

# The tests under Wine, in the prefix build/windows/wineprefix: brought up
# before the first test and ended after the last, whatever their outcome.
test-windows: windows
	@$(call install_deps,$(WINDOWS_TEST_PACKAGES))
	@sh tools/wine-prefix start
	@status=0; ctest --preset windows || status=$$?; sh tools/wine-prefix stop; exit $$status

# quomira100-VERSION-win64.zip and quomira100-VERSION-win64-setup.exe in this folder.
windows-package: windows
	@version=$$(cat build/windows/generated/display_version) && \
	  cp "build/windows/packaging/windows/quomira100-$$version-win64.zip" \
	    "build/windows/packaging/windows/quomira100-$$version-win64-setup.exe" . && \
	  ls -l "quomira100-$$version-win64.zip" "quomira100-$$version-win64-setup.exe"

# The Windows release of make windows compared byte for byte with one built
# from a clone of the last commit in another folder, time zone and umask
# (build/repro-windows; with changes not committed, from two clones), and
# no file of either .zip naming a folder of either build.
repro-windows: windows
	@$(call install_deps,$(REPRO_WINDOWS_PACKAGES))
	@sh tests/windows/repro_check.sh . build/repro-windows

# The page in build/web: index.html, the program with its WebAssembly inside,
# its style and pictures; it runs from file:// and from any static host.
web:
	@$(call install_deps,$(WEB_PACKAGES))
	@$(call preset,web)

# The Qt-free suites and the fuzz replays as WebAssembly in node, then the page
# in headless Chromium against the native command line (build/native).
test-web: web web-npm
	@$(call install_deps,$(WEB_TEST_PACKAGES))
	@ctest --preset web

# axe-core and Lighthouse for the page's audits and bench, as pinned by
# tests/web/package-lock.json, in build/npm (npm comes with nodejs).
web-npm:
	@$(call install_deps,nodejs)
	@command -v npm >/dev/null || { echo "npm is missing: it comes with the nodejs package" >&2; exit 1; }
	@mkdir -p build/npm && cp tests/web/package.json tests/web/package-lock.json build/npm/
	@cd build/npm && npm ci --no-audit --no-fund --loglevel=error >/dev/null

# quomira100-VERSION-web.zip in this folder: the page's folder with the README
# and the licence, to unpack on a static host; the same bytes from the same
# sources (packaging/web).
web-package:
	@$(call install_deps,$(WEB_PACKAGES))
	@cmake --preset web $(PRESET_FLAGS) >/dev/null
	@cmake --build --preset web --target web_package
	@version=$$(cat build/wasm/generated/display_version) && \
	  cp "build/wasm/packaging/web/quomira100-$$version-web.zip" . && ls -l "quomira100-$$version-web.zip"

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
	@$(call install_deps,$(CROSS_PACKAGES) $(call cross_compiler,$*))
	@$(call preset,cross-$*)
	@ctest --preset cross-$*
