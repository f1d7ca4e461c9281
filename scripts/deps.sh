# Installs the Debian packages the build needs, if any is missing. Sourced by play, test and fuzz.
jogtrail_packages="cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev libbullet-dev libglm-dev libfmt-dev libsdl2-dev libfreetype-dev libpng-dev fonts-dejavu-core xvfb xauth libgl1-mesa-dri"
# The fuzz harnesses' build: a clang with std::source_location (15 or later) and libFuzzer.
jogtrail_fuzz_packages="clang-16 libclang-rt-16-dev"

# jogtrail_install_deps [PACKAGE...]: the build's packages, or the ones named.
jogtrail_install_deps() {
    local missing=""
    for p in ${*:-$jogtrail_packages}; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
}

# Configures and builds one preset: jogtrail_build PRESET
jogtrail_build() {
    local preset="$1"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$(nproc)"
}

# Prints the first clang++ that builds a libFuzzer program with std::source_location; fails when
# there is none.
jogtrail_fuzz_compiler() {
    local dir
    dir=$(mktemp -d)
    cat >"$dir/probe.cpp" <<'PROBE'
#include <cstddef>
#include <cstdint>
#include <source_location>
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) {
    return static_cast<int>(std::source_location::current().line()) - 5;
}
PROBE
    local found=1
    for c in clang++-16 clang++-17 clang++-18 clang++-19 clang++-15 clang++; do
        command -v "$c" >/dev/null || continue
        if "$c" -std=c++20 -fsanitize=fuzzer,address,undefined "$dir/probe.cpp" -o "$dir/probe" 2>/dev/null; then
            echo "$c"
            found=0
            break
        fi
    done
    rm -rf "$dir"
    return $found
}
