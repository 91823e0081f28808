# What run.sh, test.sh and bench/run.sh share. They start in the root of the repository.

BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-multimedia-dev libqt6opengl6-dev libglu1-mesa-dev
    qt6-qpa-plugins libqt6svg6 libgl1-mesa-dri fonts-dejavu-core xdg-utils shared-mime-info sox)
TEST_PACKAGES=(ccache mold libgtest-dev libgmock-dev libbenchmark-dev xvfb openbox xdotool locales
    freedoom deutex imagemagick poppler-utils)

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is no Debian system; it needs the counterparts of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then as_root=(sudo); fi
    echo "Installing${as_root:+ through sudo}: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build FOLDER [CMAKE OPTIONS]
build() {
    local folder=$1
    shift
    [[ -f $folder/build.ninja ]] || cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@"
    cmake --build "$folder" --parallel "$(nproc)"
}
