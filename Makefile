# The two commands of the README: `make run` and `make test`.
# Each installs what is missing (scripts/setup.sh), configures, builds and runs.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
CMAKE_GEN   = -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr

.PHONY: run test setup build build-asan run-nonlive package package-check bench fuzz soak clean

setup:
	@sh scripts/setup.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DSFP_WERROR=ON

$(ASAN_BUILD)/build.ninja:
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DSFP_WERROR=ON -DSFP_SANITIZE=ON

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

build-asan: setup $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)

run: build
	@sh scripts/run.sh $(BUILD) live

run-nonlive: build
	@sh scripts/run.sh $(BUILD) nonlive

test: build build-asan
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory package-check

# The Debian packages, r7320sfp_<version>_<arch>.deb and r7320sfp-sim_..., in
# $(BUILD)/, laid out under /usr (a build tree configured otherwise is set so first).
package: build
	@grep -qx 'CMAKE_INSTALL_PREFIX:PATH=/usr' $(BUILD)/CMakeCache.txt || \
	    cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=/usr > /dev/null
	cmake --build $(BUILD) -j $(JOBS) --target package

# The packages' file lists, desktop entry, metainfo, icons and run path, and lintian.
package-check: package
	cmake --build $(BUILD) --target package_check

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)

# Fuzzing with libFuzzer (clang): each target runs FUZZ_SECONDS on a working copy
# of its seeds; new inputs stay in $(FUZZ_BUILD)/corpus.
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS  = engineering_text reply_decoding scpi_parser

$(FUZZ_BUILD)/build.ninja:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GEN) -DSFP_FUZZ=ON

fuzz: setup $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@for t in $(FUZZ_TARGETS); do \
	    mkdir -p $(FUZZ_BUILD)/corpus/$$t && cp -n fuzz/corpus/$$t/* $(FUZZ_BUILD)/corpus/$$t/ ; \
	    echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
	    QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 $(FUZZ_BUILD)/bin/fuzz_$$t \
	        -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 $(FUZZ_BUILD)/corpus/$$t || exit 1; \
	done

# Benchmarks: every figure beside a reference measured in the same run
# (BENCH_RUNS, BENCH_QUERIES, BENCH_IDLE_SECONDS change their lengths).
bench: build
	@$(BUILD)/bin/sfp_bench

# The long soak under the sanitizers: SOAK_EVENTS random acts per run (non-live,
# and live with faults behind GPIB-VXI and over a socket), from SOAK_SEED; prints
# what each run survived.
SOAK_EVENTS ?= 20000
# The offscreen platform's notices, and the test driver's notes on input refused while
# a box has the window disabled, are left out of what it prints on stderr.
soak: build-asan
	@SOAK_EVENTS=$(SOAK_EVENTS) $(if $(SOAK_SEED),SOAK_SEED=$(SOAK_SEED)) LD_LIBRARY_PATH=$(ASAN_BUILD)/simvisa \
	    ASAN_OPTIONS=detect_leaks=0 $(ASAN_BUILD)/bin/soak_tests 2> $(ASAN_BUILD)/soak.stderr; status=$$?; \
	    grep -v -e '^This plugin does not support' -e '^QStandardPaths:' -e 'event "*[A-Za-z]*"* *not accepted by receiving widget' $(ASAN_BUILD)/soak.stderr >&2; \
	    exit $$status
