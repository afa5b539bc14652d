# The two commands of the README: `make run` and `make test`. Both install the Debian packages
# that are missing first, so a clean Debian 12 machine needs nothing else.

PACKAGES := cmake g++ make pkg-config qt6-base-dev libgl-dev libxcb-xinput-dev fonts-wine libbenchmark-dev xvfb xauth openbox xdotool x11-utils qt6-translations-l10n clang-tidy
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps build run test test-plain test-sanitize tidy format

deps:
	@missing=""; for p in $(PACKAGES); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
		echo "Installing:$$missing"; \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing </dev/null; \
	fi

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

run: build
	cd build && ./velmora

test-plain: build
	cd build && ctest --output-on-failure -j $(JOBS)

# The same suite again under AddressSanitizer and UndefinedBehaviorSanitizer, so a memory fault fails.
test-sanitize: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)

# The checks of .clang-tidy over the program's own sources, with the build's compile commands; it
# makes every warning an error.
tidy: build
	run-clang-tidy -p build -j $(JOBS) -quiet \
		'$(CURDIR)/(platform|app|controls|exercises|options|help|relax)/' >build/tidy.log 2>&1 \
		|| { grep -A3 'warning:\|error:' build/tidy.log; echo 'clang-tidy: see build/tidy.log'; exit 1; }

test: test-plain tidy test-sanitize

format:
	cmake --build build --target format
