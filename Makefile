# Orbil: the commands of a new user. `make run` builds, assembles the example programs and, with a
# display, opens the IDE on the Z80 example project; `make package` builds the Debian package;
# `make test` builds and runs every test: the Release build (what packagers ship), the sanitizer
# build, the thread-sanitizer test and the fuzzers. Every build here treats warnings as errors.
BUILD      ?= build
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)
CONFIGURE  = cmake -G Ninja -DORBIL_WERROR=ON

.PHONY: all deps build run package test test-release test-sanitize test-thread fuzz bench clean

all: build

deps:
	@./scripts/install-deps.sh

build: deps
	@$(CONFIGURE) -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD)

run: build
	@./scripts/run-examples.sh $(BUILD)

# The Debian package orbil_<version>_<arch>.deb in $(BUILD)/.
package: build
	@cmake --build $(BUILD) --target package

test: test-release test-sanitize test-thread fuzz

test-release: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

test-sanitize: deps
	@$(CONFIGURE) -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DORBIL_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j$(JOBS)

# The editor's two threads against the engine, and the editor's background symbol check, under
# ThreadSanitizer.
test-thread: deps
	@$(CONFIGURE) -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORBIL_TSAN=ON >/dev/null
	@cmake --build $(TSAN_BUILD) --target engine_api_tests ide_symbolcheck_tests
	TSAN_OPTIONS=halt_on_error=1 $(TSAN_BUILD)/tests/engine_api_tests --gtest_filter='ThreadedEditorServices.*'
	TSAN_OPTIONS=halt_on_error=1 $(TSAN_BUILD)/tests/ide_symbolcheck_tests

fuzz: deps
	@$(CONFIGURE) -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DORBIL_FUZZ=ON -DORBIL_TESTS=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD)
	./scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

bench: build
	./bench/run-benchmarks.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD) bench/out
