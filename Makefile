# A thin wrapper over CMake: each target installs what is missing, configures and builds.
JOBS ?= $(shell nproc)
export JOBS
BUILD ?= build
CMAKE_FLAGS ?=
# New build trees use Ninja: it compiles a target's files as soon as the headers they include
# exist, where make first waits for every library the target links, leaving processors idle.
# A tree configured before keeps its own generator.
export CMAKE_GENERATOR ?= Ninja

.PHONY: deps game run build test build-sanitize test-sanitize fuzz-smoke bench clean

deps:
	@tools/install-deps.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

# What the game needs to start (the program, its resources and the data set), no tests.
game: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target game-and-data

run: game
	$(BUILD)/app/halvorine $(ARGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# One instrumented tree, built with clang, serves the sanitizer tests and the fuzz targets:
# AddressSanitizer and UndefinedBehaviorSanitizer everywhere, libFuzzer's coverage in all but
# the tests' own code. Debugging information is line tables only: the reports keep their files
# and lines, and the instrumented code, most of this tree, builds a quarter faster than with
# full information. -O1 is what the sanitizers are made for: instrumented code builds far
# faster than at -O2 and still runs the tests quickly. The sanitizers look for faults in
# memory, not for the odds of a win: the win scenarios play two of their random states there.
build-sanitize/CMakeCache.txt: | deps
	CC=clang-14 CXX=clang++-14 cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
	  -DHALVORINE_SANITIZE=ON -DHALVORINE_FUZZ=ON -DHALVORINE_BENCH=OFF $(CMAKE_FLAGS)

build-sanitize: deps build-sanitize/CMakeCache.txt
	cmake --build build-sanitize -j $(JOBS)

# CI builds the tree once and then runs both of these at once, each with `-o build-sanitize`
# so that neither builds it again beside the other.
# A new tree has no timings of its own: the tests' COST properties, which follow the times in
# the tree where each runs longest (under the sanitizers for most, in the release tree for the
# scenarios that play all their random states there), start the longest first.
test-sanitize: build-sanitize
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 HALVORINE_RANDOM_STATES=1,2 \
	  ctest --test-dir build-sanitize --output-on-failure -j $(JOBS)

fuzz-smoke: build-sanitize
	tools/fuzz-smoke.sh build-sanitize/fuzz

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DHALVORINE_BENCH=ON -DHALVORINE_TESTS=OFF \
	  $(CMAKE_FLAGS)
	cmake --build build-bench -j $(JOBS)
	tools/run-benchmarks.sh build-bench/bench

clean:
	rm -rf build build-sanitize build-bench
