# The two commands of the README: `make run` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
RUN_ARGS   ?=

# Render tests need a display: without one, the suites run on a virtual X server.
# (Decided when the recipe runs, after setup may have installed xvfb-run.)
WITH_DISPLAY = if [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null 2>&1; then \
	xvfb-run -a -s "-screen 0 1280x1024x24" "$$@"; else "$$@"; fi

.PHONY: setup configure build run test asan test-asan bench clean

setup:
	@bash scripts/setup

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/tunnelwork $(RUN_ARGS)

test: build
	@cd $(BUILD) && SDL_AUDIODRIVER=dummy sh -c '$(WITH_DISPLAY)' sh ctest --output-on-failure -j $(JOBS)

# Second build with AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: setup
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTW_SANITIZE=ON -DTW_BENCH=OFF >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		SDL_AUDIODRIVER=dummy sh -c '$(WITH_DISPLAY)' sh ctest --output-on-failure -j $(JOBS)

# Then bench_idlenum against the JavaScript big-number library in bench/js, when node and
# that folder's packages are there (nothing is downloaded here).
bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done
	@echo "== bench/js: IdleNum against the JavaScript big-number library"; \
	if ! command -v node >/dev/null 2>&1; then \
		echo "skipped: node is not installed"; \
	elif [ ! -d bench/js/node_modules/break_infinity.js ]; then \
		echo "skipped: its packages are not installed; install them with: cd bench/js && npm ci"; \
	else \
		node bench/js/idlenum_compare.js --ours $(BUILD)/bench/bench_idlenum; \
	fi

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
