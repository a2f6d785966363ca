BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# Warnings are errors in CI, where CI=true is set.
WERROR := $(if $(filter true,$(CI)),ON,OFF)

.PHONY: deps deps-run configure build test run bench clean format format-check tidy test-asan fuzz qt-windows giflib-windows build-windows test-windows package-windows

deps:
	scripts/install-deps test

deps-run:
	scripts/install-deps run

CONFIGURE := cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCADRELLE_WERROR=$(WERROR)

configure: deps
	$(CONFIGURE) -DCADRELLE_BUILD_TESTS=ON -DCADRELLE_BUILD_BENCH=ON

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# Builds only the editor, cadrelle-cli and the sample writer, and starts the
# editor in a folder of sample files, so its dialogs open on them when no
# game folder is found. Samples are written once and then kept.
SAMPLES := $(BUILD_DIR)/samples
run: deps-run
	$(CONFIGURE) -DCADRELLE_BUILD_TESTS=OFF -DCADRELLE_BUILD_BENCH=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS) --target cadrelle cadrelle-cli make_samples
	test -f "$(SAMPLES)/a shard's custom files/animdata.mul" || $(BUILD_DIR)/make_samples $(SAMPLES)
	cd $(SAMPLES) && ../cadrelle

bench: build
	$(BUILD_DIR)/bench/data_bench
	$(BUILD_DIR)/bench/gif_bench
	$(BUILD_DIR)/bench/patch_bench
	$(BUILD_DIR)/bench/check_bench
	$(BUILD_DIR)/bench/window_load_bench
	$(BUILD_DIR)/bench/find_bench
	tests/support/with-xvfb $(BUILD_DIR)/bench/preview_bench
	tests/support/with-xvfb $(BUILD_DIR)/bench/compare_bench
	tests/support/with-xvfb $(BUILD_DIR)/bench/history_bench
	tests/support/with-xvfb $(BUILD_DIR)/bench/edit_animation_bench
	tests/support/with-xvfb $(BUILD_DIR)/bench/startup_bench
	tests/support/with-xvfb $(BUILD_DIR)/bench/peak_memory_bench

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer: an
# error, a leak or undefined behaviour fails the test. Listing the tests at
# build time runs them too, hence the options there as well. Leaks inside
# Debian's libraries that the program cannot free are listed in tests/lsan.supp.
ASAN_DIR := build-asan
SANITIZER_OPTIONS := ASAN_OPTIONS=detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp
test-asan: deps
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCADRELLE_SANITIZE=ON -DCADRELLE_BUILD_BENCH=OFF \
	  -DCADRELLE_WERROR=$(WERROR)
	$(SANITIZER_OPTIONS) cmake --build $(ASAN_DIR) -j $(JOBS)
	$(SANITIZER_OPTIONS) ctest --test-dir $(ASAN_DIR) --output-on-failure -j $(JOBS)

# Every libFuzzer target for FUZZ_SECONDS, from its seeds in tests/fuzz/corpus.
FUZZ_DIR := build-fuzz
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCADRELLE_FUZZ=ON \
	  -DCADRELLE_BUILD_WINDOW=OFF -DCADRELLE_BUILD_TESTS=OFF -DCADRELLE_BUILD_BENCH=OFF -DCADRELLE_WERROR=$(WERROR)
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	tests/fuzz/run-all $(FUZZ_DIR) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD_DIR)

# Lays out every C++ file of the project as .clang-format says; format-check
# fails on any file that is laid out otherwise, and changes nothing.
format: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format -i
format-check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# The checks of .clang-tidy over the program's own sources (not the Windows
# ones, which this build does not compile), from the build's compile commands.
tidy: build
	git ls-files 'src/*.cpp' | grep -v '_win\.cpp$$' | xargs -P $(JOBS) -n 4 clang-tidy -p $(BUILD_DIR) --quiet

# Qt for Windows lives in a cache outside the work tree. It is unpacked from
# the prebuilt archive in QT_WIN_ARCHIVES when that matches its SHA256SUMS,
# else built from Debian's source (scripts/build-qt-windows, about an hour).
# A prebuilt archive lies in shared/qt6-mingw beside the project's folder.
QT_WIN_ARCHIVES ?= $(abspath $(CURDIR)/../shared/qt6-mingw)
QT_WIN_CACHE ?= $(HOME)/.cache/cadrelle/qt-6.4.2-mingw-x86_64
QT_WIN := $(QT_WIN_CACHE)/qt6-mingw
qt-windows: deps
	scripts/provide-qt-windows $(QT_WIN_CACHE) $(QT_WIN_ARCHIVES)

# giflib for Windows, built in seconds from Debian's source of the installed
# libgif-dev (scripts/build-giflib-windows) into a cache beside Qt's, once.
GIFLIB_WIN_CACHE ?= $(HOME)/.cache/cadrelle/giflib-$(shell dpkg-query -W -f='$${Version}' libgif-dev 2>/dev/null | cut -d- -f1)-mingw-x86_64
GIFLIB_WIN := $(GIFLIB_WIN_CACHE)/giflib-mingw
giflib-windows: deps
	scripts/build-giflib-windows $(GIFLIB_WIN_CACHE)

# The whole project built for Windows with mingw-w64, through Qt's toolchain
# file, which loads ours. Its tests run under Wine (tests/support/run-under-wine),
# in a prefix that each run makes afresh. The prefix lies under /tmp, where
# nobody, who runs the tests when we are root, can reach it; its name follows
# the build folder's path.
WIN_DIR := build-win
WINE_HOME := /tmp/cadrelle-wine-$(shell printf %s '$(abspath $(WIN_DIR))' | md5sum | cut -c1-12)
build-windows: qt-windows giflib-windows
	cmake -S . -B $(WIN_DIR) -DCMAKE_TOOLCHAIN_FILE=$(QT_WIN)/lib/cmake/Qt6/qt.toolchain.cmake \
	  -DQT_CHAINLOAD_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DGIF_INCLUDE_DIR=$(GIFLIB_WIN)/include -DGIF_LIBRARY=$(GIFLIB_WIN)/lib/libgif.a \
	  -DCADRELLE_BUILD_BENCH=OFF -DCADRELLE_WERROR=$(WERROR) \
	  "-DCMAKE_CROSSCOMPILING_EMULATOR=$(CURDIR)/tests/support/run-under-wine;$(WINE_HOME)"
	cmake --build $(WIN_DIR) -j $(JOBS)

test-windows: build-windows
	rm -rf $(WINE_HOME)
	tests/support/run-under-wine $(WINE_HOME)
	ctest --test-dir $(WIN_DIR) --output-on-failure -j $(JOBS)

# Cadrelle-<version>-win64.exe, the installer, and a zip of the same files.
package-windows: build-windows
	cpack --config $(WIN_DIR)/CPackConfig.cmake -B $(WIN_DIR)/packages
