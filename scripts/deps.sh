# Installs the Debian packages the build needs, if any is missing. Sourced by play and test.
jogtrail_packages="cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev libbullet-dev libglm-dev libfmt-dev"

jogtrail_install_deps() {
    local missing=""
    for p in $jogtrail_packages; do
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
