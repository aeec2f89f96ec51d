# make run   installs what is missing, builds and starts Quomira100
# make test  installs what is missing, builds and runs every test
# make package  builds a Debian package

BUILD_PACKAGES := cmake ninja-build g++ make git qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core
TEST_PACKAGES := xvfb xauth x11-utils imagemagick clang-format desktop-file-utils appstream dpkg-dev man-db

.PHONY: run test test-asan build deps test-deps package

deps:
	@sh tools/install-deps $(BUILD_PACKAGES)

test-deps: deps
	@sh tools/install-deps $(TEST_PACKAGES)

build: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev

run: build
	@if [ -z "$${DISPLAY:-}" ] && [ -z "$${WAYLAND_DISPLAY:-}" ]; then \
	  echo "No display to show the window on: run it under Xvfb with  xvfb-run -a build/dev/app/Quomira100"; \
	else \
	  build/dev/app/Quomira100; \
	fi

test: test-deps build
	@ctest --preset dev

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: test-deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan

# A Debian package in this folder: apt-get install ./quomira100_*.deb
package: deps
	@sh tools/install-deps dpkg-dev
	@cmake --preset release >/dev/null
	@cmake --build --preset release
	@cd build/release && cpack -G DEB -B $(CURDIR)/build/package >/dev/null
	@cp build/package/quomira100_*.deb .
	@ls quomira100_*.deb
