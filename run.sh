#!/usr/bin/env bash
# Builds and installs the suite, and starts one of its programs.
#   ./run.sh [--game DIR] [kelvor|skarn|driftvex|vostran] [ARGUMENTS]
# The programs, their settings and your projects live in $KELVOR_HOME. --game points both editors at the folder in
# which Dark Forces is installed; until then they work with a small stand-in for it.
set -euo pipefail

game=()
if [[ ${1:-} == --game ]]; then
    game=(--game "$(realpath -- "${2:?--game needs the folder of the game}")")
    shift 2
fi
program=kelvor
case ${1:-} in
    kelvor | skarn | driftvex | vostran) program=$1 && shift ;;
    -h | --help) exec sed -n '2,5s/^# \?//p' "$0" ;;
esac

source_dir=$(cd "$(dirname "$0")" && pwd)
home=$(realpath -m -- "${KELVOR_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/kelvor}")
if [[ $home/ == "$(realpath -m "$source_dir/build")"/* ]]; then
    echo "KELVOR_HOME must not lie in the build folder: your projects are kept there." >&2
    exit 2
fi

# In a subshell, so that the program finds its arguments from the folder you are in.
(
    cd "$source_dir"
    source scripts/common.sh
    install_packages "${BUILD_PACKAGES[@]}"
    build build -DCMAKE_BUILD_TYPE=Release -DSUITE_TESTS=OFF
    cmake --install build --prefix "$home" >/dev/null
) >&2

# The set-up prints the sample that an editor opens for as long as it works with the stand-in game.
sample=$("$source_dir/build/sample/sample_setup" "$home" "${game[@]}" --sample-for "$program")
if (($# == 0)) && [[ -n $sample ]]; then set -- "$sample"; fi
exec "$home/$program" "$@"
