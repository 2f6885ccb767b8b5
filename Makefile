# The two commands of the README: `make run` and `make test`. Each installs what a fresh
# Debian machine lacks, then builds. `make bench` prints the benchmark figures.

BUILD    ?= build
BIN      := $(BUILD)/bin
DEMO     := $(BUILD)/demo
FUZZ_SECONDS ?= 20

# Debian packages the build, the tests and the benchmarks need.
PACKAGES := g++ cmake ninja-build pkg-config libncurses-dev libgtest-dev libgmock-dev \
            libbenchmark-dev tmux clang libclang-rt-14-dev time libxml2-utils \
            libcairo2-dev libfontconfig-dev fonts-dejavu-core poppler-utils libfaketime \
            libchafa-dev hershey-fonts-data libpng-dev libcups2-dev cups-daemon cups-client

SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: all deps build run test bench fuzz clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	fi

$(BUILD)/build.ninja: CMakeLists.txt
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD)

# A demo directory with the sample data file; VELTRAX starts there with that file.
run: build
	@mkdir -p $(DEMO)
	@[ -f $(DEMO)/VELTRAX.DAT ] || cp demo/VELTRAX.DAT $(DEMO)/VELTRAX.DAT
	cd $(DEMO) && $(CURDIR)/$(BIN)/veltrax VELTRAX.DAT

test: build
	ctest --test-dir $(BUILD) --output-on-failure --timeout 120 -j2
	$(MAKE) --no-print-directory fuzz

fuzz: deps
	tests/fuzz.sh sortuj $(FUZZ_SECONDS)
	tests/fuzz.sh ordan2 $(FUZZ_SECONDS)

bench: build
	@for b in $(BIN)/*_bench; do [ -x $$b ] && { echo "== $$b"; $$b || exit 1; }; done; true
	@[ -x bench/sorters_bench.sh ] && bench/sorters_bench.sh $(BIN) || true

clean:
	rm -rf $(BUILD)
