# make run   - install what is missing, build, provision the private database, open the module
# make test  - install what is missing, build, run every test against a throw-away cluster
# make bench - benchmarks (figures printed, nothing asserted)
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps configure build test run bench clean

all: build

deps:
	@scripts/deps.sh

configure: deps
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD)

test: build
	scripts/run-tests.sh $(BUILD)

run: build
	scripts/run.sh $(BUILD)

bench: build
	scripts/run-tests.sh $(BUILD) --bench

clean:
	rm -rf $(BUILD)
