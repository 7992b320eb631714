# The two set-up commands: `make run` builds and starts the game, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
WERROR ?= OFF
RELEASE_DIR := build/release
TEST_DIR := build/test

.PHONY: deps build run test bench format format-check

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DRAVELWICK_WERROR=$(WERROR)
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target ravelwick

run: build
	$(RELEASE_DIR)/app/ravelwick $(ARGS)

test: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DRAVELWICK_SANITIZE=ON -DRAVELWICK_WERROR=$(WERROR)
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300

bench: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DRAVELWICK_WERROR=$(WERROR)
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	@for b in $(RELEASE_DIR)/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

SOURCES = find engine platform game app tests bench -name '*.h' -o -name '*.cpp'

format:
	$(SOURCES) | xargs clang-format -i

# Fails when a source file differs from .clang-format (CI runs it).
format-check: deps
	$(SOURCES) | xargs clang-format --dry-run -Werror
