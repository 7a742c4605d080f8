# Veltrino Werkstofftechnik. `make run` and `make test` install what is missing, build and go.
BUILD      ?= build
BUILD_ASAN ?= build-asan
BUILD_FUZZ ?= build-fuzz
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=

.PHONY: all deps deps-entwicklung configure build run test paket test-asan bench fuzz format format-pruefen clean

all: build

deps:
	bash scripts/install-deps.sh

deps-entwicklung:
	bash scripts/install-deps.sh --entwicklung

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/guipy/veltrino

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The Debian package veltrino_<version>_<arch>.deb (CPack, see paket/CMakeLists.txt), put here.
paket: build
	rm -rf $(BUILD)/deb
	cpack -G DEB --config $(BUILD)/CPackConfig.cmake -B $(BUILD)/deb
	mv $(BUILD)/deb/*.deb .

test-asan: deps
	cmake -S . -B $(BUILD_ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELTRINO_SANITIZE=ON $(CMAKE_ARGS)
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	cd $(BUILD_ASAN) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF $(CMAKE_ARGS)
	cmake --build build-bench -j $(JOBS)
	for b in build-bench/bench/bench_*; do QT_QPA_PLATFORM=offscreen $$b || exit 1; done

# libFuzzer needs clang; `make fuzz ZIEL=menge SEKUNDEN=600` runs one target.
ZIEL     ?= menge
SEKUNDEN ?= 60
fuzz: deps-entwicklung
	cmake -S . -B $(BUILD_FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
	  -DVELTRINO_FUZZ=ON -DVELTRINO_GUI=OFF $(CMAKE_ARGS)
	cmake --build $(BUILD_FUZZ) -j $(JOBS) --target fuzz_$(ZIEL)
	mkdir -p $(BUILD_FUZZ)/korpus_$(ZIEL)
	./$(BUILD_FUZZ)/fuzz/fuzz_$(ZIEL) -max_total_time=$(SEKUNDEN) -timeout=2 \
	  $(BUILD_FUZZ)/korpus_$(ZIEL) fuzz/corpus/$(ZIEL)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-pruefen:
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_FUZZ) build-bench
