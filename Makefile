BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# Warnings are errors in CI, where CI=true is set.
WERROR := $(if $(filter true,$(CI)),ON,OFF)

.PHONY: deps configure build test run bench clean

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCADRELLE_WERROR=$(WERROR)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# Starts the editor in a folder of sample files, so its dialogs open on them
# when no game folder is found. Samples are written once and then kept.
SAMPLES := $(BUILD_DIR)/samples
run: build
	test -f $(SAMPLES)/animdata.mul || $(BUILD_DIR)/make_samples $(SAMPLES)
	cd $(SAMPLES) && ../cadrelle

bench: build
	$(BUILD_DIR)/bench/data_bench

clean:
	rm -rf $(BUILD_DIR)
