# make run: set up and start the app.  make test: set up and run every test.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test test-sanitize install clean format tidy

all: build

deps:
	@bash tools/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
		echo "No display found: starting Vantelo on a private Xvfb (nothing will be visible)."; \
		bash tools/with-xvfb.sh $(BUILD_DIR)/bin/vantelo; \
	else \
		$(BUILD_DIR)/bin/vantelo; \
	fi

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) --timeout 900

test-sanitize:
	$(MAKE) test BUILD_DIR=build-asan CMAKE_FLAGS="-DVANTELO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug"

install: build
	cmake --install $(BUILD_DIR)

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

# Fails on any finding; needs the build's compile commands and generated headers.
tidy: build
	find src -name "*.cpp" | xargs -P $(JOBS) -n 4 clang-tidy -p $(BUILD_DIR) --quiet --warnings-as-errors='*'

clean:
	rm -rf $(BUILD_DIR) build-asan
