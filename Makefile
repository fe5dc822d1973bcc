# make run: set up, build the app and start it.  make test: set up, build and run every test.
# make test-quick: the unit and app tests only.  make bench: build the benchmarks.
# make package: build the Debian package.
SHELL := /bin/bash
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps deps-run configure configure-app app build run test test-quick bench package \
	test-sanitize test-tsan install clean format format-check tidy

all: build

# What building and running the app needs; deps adds the test stack.
deps-run:
	@bash tools/install-deps.sh run

deps:
	@bash tools/install-deps.sh test

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTELO_BUILD_TESTS=ON $(CMAKE_FLAGS)

# Without the tests, whose packages make run does not install.
configure-app: deps-run
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTELO_BUILD_TESTS=OFF $(CMAKE_FLAGS)

# Only the app and its translations: a first run does not wait for the tests.
app: configure-app
	cmake --build $(BUILD_DIR) -j $(JOBS) --target vantelo

# The app, the tests and the manual page (the benchmarks are built by make bench).
build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: app
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
		echo "No display found: starting Vantelo on a private Xvfb (nothing will be visible)."; \
		exec bash tools/with-xvfb.sh $(BUILD_DIR)/bin/vantelo; \
	else \
		exec $(BUILD_DIR)/bin/vantelo; \
	fi

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) --timeout 900

# The layers without an X server, a Wayland session or the built app's windows (ctest labels).
test-quick: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) --timeout 300 -L '^(unit|app)$$'

bench: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target vantelo_bench
	@echo "Benchmarks built in $(BUILD_DIR)/bench/ (bench_*); scripts in bench/*.sh."

package: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target vantelo vantelo_docs
	cd $(BUILD_DIR) && cpack -G DEB
	@ls $(BUILD_DIR)/vantelo_*.deb

test-sanitize:
	$(MAKE) test BUILD_DIR=build-asan CMAKE_FLAGS="-DVANTELO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug"

# ThreadSanitizer over the unit and app tests (the threads are theirs; the rest adds only time).
test-tsan:
	$(MAKE) test-quick BUILD_DIR=build-tsan CMAKE_FLAGS="-DVANTELO_TSAN=ON -DCMAKE_BUILD_TYPE=Debug"

install: build
	cmake --install $(BUILD_DIR)

# The C++ files in git, so that build trees and stray copies are never formatted or checked.
FORMAT_FILES = git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
	'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h'

format:
	$(FORMAT_FILES) | xargs -0 -r clang-format -i

# Fails, naming the file and line, on any file that make format would change.
format-check:
	@set -o pipefail; $(FORMAT_FILES) | xargs -0 -r clang-format --dry-run -Werror

# Fails on any finding; needs the build's compile commands and generated headers.
tidy: build
	find src -name "*.cpp" | xargs -P $(JOBS) -n 4 clang-tidy -p $(BUILD_DIR) --quiet --warnings-as-errors='*'

clean:
	rm -rf $(BUILD_DIR) build-asan build-tsan
