# make run   - install what is missing, build, provision the private database, open the module
# make test  - install what is missing, build, run every test against a throw-away cluster
# make bench - benchmarks (figures printed, nothing asserted)
# make asan  - the web-service tests built with AddressSanitizer (build-asan) and run
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps configure build test run bench asan clean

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

# Nested data objects and array elements are freed exactly once: the services
# tests under AddressSanitizer and its leak checker, in their own build folder.
ASAN_BUILD ?= build-asan
ASAN_TESTS = test_services_registry test_services_envelope test_services_json
asan: deps
	@test -f $(ASAN_BUILD)/build.ninja || cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS="-fsanitize=address -fno-omit-frame-pointer" \
	  -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=address
	cmake --build $(ASAN_BUILD) --target $(ASAN_TESTS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 QT_QPA_PLATFORM=offscreen \
	  ctest --output-on-failure -R '^test_services_'

clean:
	rm -rf $(BUILD)
