# A thin front for the CMake presets. Every target first installs the packages that are missing.

.PHONY: plugins demo test random-calls bench lint format clean packages
.NOTPARALLEL:

build = cmake --preset $(1) --log-level=WARNING >/dev/null && cmake --build build/$(1) --target $(2)
sources = $(shell find src standin tests examples bench -name '*.cpp' -o -name '*.h')

SEED ?= 1
ROUNDS ?= 1000

plugins: packages
	@$(call build,win32,plugins)
	@$(call build,native,plugins)

demo: packages
	@$(call build,win32,contact_sheet)
	@tools/run-windows build/win32/examples/contact_sheet.exe build/win32/plugins "$(CURDIR)/build/contact-sheet.bmp"

test: packages
	@$(call build,sanitized,tests)
	@$(call build,win32,tests)
	@tools/run-tests

random-calls: packages
	@$(call build,sanitized,tests)
	@SEED=$(SEED) ROUNDS=$(ROUNDS) tools/run-tests --only sanitized --test-case='random hostile calls'

bench: packages
	@$(call build,native,bench)
	@build/native/bench/bench build/native/plugins $(if $(FILTER),--benchmark_filter='$(FILTER)')

lint: packages
	@clang-format --dry-run --Werror $(sources)
	@tools/run-clang-tidy

format: packages
	@clang-format -i $(sources)

clean:
	rm -rf build

packages:
	@tools/install-packages
