# SPDX-License-Identifier: MIT
# Thin wrapper over CMake. `make run` builds and starts Huevane in samples/;
# `make test` builds and runs every test headless. Each installs what its work
# needs and is missing first.
#
# `make run` builds only the window, in the same folder as `make test`, which
# it configures without the tests (HUEVANE_TESTS=OFF) and `make test` with
# them again: both compile the programs with the same flags, so going from one
# to the other re-runs CMake and recompiles nothing they share. `make package`
# builds in a folder of its own, $(BUILD)-package, with Debian's flags.

BUILD ?= build
PACKAGE_BUILD ?= $(BUILD)-package
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

# With ccache there (install-deps test installs it), every build compiles
# through it, and a source compiled with the same flags in another build
# folder is taken from the cache: the build without the window and the full
# build share the model's, the command line's and the core tests' objects.
# Paths are hashed relative to the tree and folder names left out, so that
# build/ and build-core/ give the same hashes.
ifneq ($(shell command -v ccache 2> /dev/null),)
ifeq ($(findstring COMPILER_LAUNCHER,$(CMAKE_FLAGS)),)
CMAKE_FLAGS += -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache
endif
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= true
endif

.PHONY: deps configure build run test test-core bench bench-peer package sanitize fuzz format clean \
	translations-update

deps:
	tools/install-deps

configure:
	tools/install-deps test
	cmake -S . -B $(BUILD) -G Ninja -DHUEVANE_WERROR=ON -DHUEVANE_TESTS=ON $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: deps
	cmake -S . -B $(BUILD) -G Ninja -DHUEVANE_WERROR=ON -DHUEVANE_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target huevane
	cd samples && ../$(BUILD)/app/huevane

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The model, huevane-cli, their tests, the fuzzers and the benchmarks built
# without the window (QtCore only), as a packager or a server would.
test-core:
	tools/install-deps test
	cmake -S . -B $(BUILD)-core -G Ninja -DHUEVANE_WERROR=ON -DHUEVANE_GUI=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD)-core -j $(JOBS)
	ctest --test-dir $(BUILD)-core --output-on-failure -j $(JOBS)

# Each benchmark three times, its budget taken on the median. The runs go in
# random order among the other benchmarks', so that the two sides of a ratio
# are measured over the same stretch of time, whatever the machine does.
BENCH_FLAGS ?= --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
	--benchmark_enable_random_interleaving=true
bench: build
	$(BUILD)/bench/huevane_bench $(BENCH_FLAGS)
	$(BUILD)/bench/huevane_window_measure

# huevane-cli beside its peers in RAM: demo-batch against a Pillow script doing
# the same work and against a C floor making only its system calls, preview
# against a plain C program, the window's first paint against a label program
# (bench/peer/). It installs python3-pil and hyperfine when they are missing.
bench-peer: build
	bench/peer/run $(BUILD)

# The Debian package, $(BUILD)/huevane_<version>_<arch>.deb: the programs
# alone, built as Debian builds its packages, with dpkg-buildflags' flags and
# every hardening feature (fortify, stack protector, relro, bind-now). As in
# a distribution's build, a warning does not stop it: `make build` and the
# tests' builds treat warnings as errors.
package: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
package:
	tools/install-deps package
	cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DHUEVANE_WERROR=OFF -DHUEVANE_TESTS=OFF \
	    -DCMAKE_BUILD_TYPE=None \
	    -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	    -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" $(CMAKE_FLAGS)
	rm -f $(PACKAGE_BUILD)/huevane_*.deb $(BUILD)/huevane_*.deb
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target package
	mkdir -p $(BUILD)
	cp $(PACKAGE_BUILD)/huevane_*.deb $(BUILD)/

# The whole test suite built with AddressSanitizer and UBSan.
sanitize:
	tools/install-deps test
	cmake -S . -B $(BUILD)-asan -G Ninja -DHUEVANE_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD)-asan -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD)-asan --output-on-failure -j $(JOBS)

# Every libFuzzer target for FUZZ_SECONDS each, from its seed corpus. Sheets
# may be a little over the 262,144 bytes a document may have; scripts up to
# 64 KiB, room for more than 2,048 command lines; palette files up to 64 KiB,
# room for far more colours than a palette holds; editor sequences up to 4 KiB,
# far more operations than one input runs.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = $(basename $(notdir $(wildcard fuzz/fuzz_*.cpp)))
FUZZ_MAX_LEN_fuzz_sheet = 300000
FUZZ_MAX_LEN_fuzz_script = 65536
FUZZ_MAX_LEN_fuzz_demo = 65536
FUZZ_MAX_LEN_fuzz_palette = 65536
FUZZ_MAX_LEN_fuzz_editor = 4096
fuzz:
	tools/install-deps test fuzz
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -G Ninja -DHUEVANE_FUZZ=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target $(FUZZ_TARGETS)
	set -e; $(foreach t,$(FUZZ_TARGETS),\
	    mkdir -p $(BUILD)-fuzz/work/$(t); \
	    $(BUILD)-fuzz/fuzz/$(t) -max_total_time=$(FUZZ_SECONDS) -timeout=25 -rss_limit_mb=2560 \
	        -max_len=$(or $(FUZZ_MAX_LEN_$(t)),300000) -print_final_stats=1 \
	        -artifact_prefix=$(BUILD)-fuzz/work/$(t)- $(BUILD)-fuzz/work/$(t) fuzz/corpus/$(t);)

# Every text of the window into translations/huevane_*.ts, keeping what is
# translated (translations/README.md).
translations-update: configure
	cmake --build $(BUILD) --target translations-update

# clang-format over every C++ file of the tree, with the project's .clang-format.
format:
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-fuzz $(BUILD)-core $(PACKAGE_BUILD)
