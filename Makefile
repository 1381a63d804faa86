# Thin wrapper over CMake. `make run` builds and starts Huevane in samples/;
# `make test` builds and runs every test headless. Both install what is
# missing first.

BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps configure build run test bench clean

deps:
	tools/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DHUEVANE_WERROR=ON $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd samples && ../$(BUILD)/app/huevane

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/huevane_bench

clean:
	rm -rf $(BUILD)
