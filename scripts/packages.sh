# shellcheck shell=bash
# The Debian 12 packages that Quembry needs, and the function that installs them. Sourced by the other scripts.

PLAY_PACKAGES=(
    g++ cmake ninja-build pkgconf ccache mold
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev libgl1 libgl1-mesa-dri
    libsqlite3-dev libfmt-dev nlohmann-json3-dev libcli11-dev
    libcurl4-openssl-dev ca-certificates libssl-dev zlib1g-dev libzip-dev
    liblitehtml-dev libgumbo-dev fonts-quicksand tzdata xdg-utils
)

TEST_PACKAGES=(
    "${PLAY_PACKAGES[@]}"
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev clang-format clang-tidy
    libegl1 libegl-mesa0 xvfb xauth xdotool openssl zip
    python3 python3-numpy python3-pil python3-fonttools librsvg2-bin scowl wordnet-base sox libsox-fmt-mp3
)

FUZZ_PACKAGES=("${TEST_PACKAGES[@]}" clang libclang-rt-14-dev llvm)

# install_missing PACKAGE...
install_missing() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt-get here; going on as if these were installed: $*" >&2
        return
    fi

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query --show --showformat='${db:Status-Abbrev}' "$package" 2>/dev/null) == *[ih]i\ * ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        apt=(sudo "${apt[@]}")
    fi
    echo "Installing ${missing[*]}" >&2
    # The lists may be missing or stale. One broken source should not stop the install, though.
    "${apt[@]}" update || true
    "${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
}
