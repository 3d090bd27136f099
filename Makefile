# make demo  - install what the programs need, build them, make a sample packet and start the reader on it
# make test  - install what is missing, build normally and with sanitizers, run every test in both
# make bench - build optimised and run the benchmarks
# make fuzz  - build the fuzz targets with clang and run each for FUZZ_SECONDS (default 60)
# make deb   - build the Debian package orvo_VERSION-1_ARCH.deb here (apt install ./orvo_*.deb)

JOBS ?= $(shell nproc)
# The compiler cache, when there is one, spares rebuilding what did not change.
CCACHE := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CMAKE_GEN := -G Ninja $(CCACHE)

.PHONY: all deps deps-demo deps-fuzz build build-asan test test-normal test-asan demo bench fuzz install deb clean

all: build

deps:
	@bash scripts/install-deps.sh all

deps-demo:
	@bash scripts/install-deps.sh demo

deps-fuzz:
	@bash scripts/install-deps.sh fuzz

build: deps
	cmake -S . -B build $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVO_TESTS=ON >/dev/null
	cmake --build build -j $(JOBS)

build-asan: deps
	cmake -S . -B build-asan $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DORVO_SANITIZE=ON -DORVO_TESTS=ON >/dev/null
	cmake --build build-asan -j $(JOBS)

test-normal: build
	cd build && ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

test: test-normal test-asan

# Only the programs and the packet generator: no test libraries needed.
demo: deps-demo
	cmake -S . -B build $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVO_TESTS=OFF >/dev/null
	cmake --build build -j $(JOBS) --target orvo orve qwkgen
	@bash scripts/demo.sh

bench: deps
	cmake -S . -B build-release $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DORVO_TESTS=ON >/dev/null
	cmake --build build-release -j $(JOBS)
	@bash scripts/bench.sh

# A finding leaves its input in fuzz/crashes/ and fails the command.
FUZZ_SECONDS ?= 60
fuzz: deps-fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) bash scripts/fuzz.sh

clean:
	rm -rf build build-asan build-release build-fuzz build-deb

# make install PREFIX=/usr/local DESTDIR=... - the programs, their manual pages and
# the default archiver commands (PREFIX/share/orvo/archivers.conf)
PREFIX ?= /usr/local
install:
	cmake -S . -B build $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVO_TESTS=OFF >/dev/null
	cmake --build build -j $(JOBS) --target orvo orve
	DESTDIR=$(DESTDIR) cmake --install build --prefix $(PREFIX)

# The package is built in its own tree, so the development and test builds stay as they are.
deb: deps-demo
	cmake -S . -B build-deb $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DORVO_TESTS=OFF >/dev/null
	cmake --build build-deb -j $(JOBS) --target orvo orve
	cd build-deb && cpack -G DEB
	cp build-deb/orvo_*.deb .
