#!/usr/bin/env bash
# Feeds generated input to the readers of outside data, under AddressSanitizer and UBSan.
#   fuzz/run.sh [INPUTS [TARGET...]]      a million inputs for each target unless told otherwise
# With 0 inputs it only replays the seeds and fuzz/cases/TARGET/, where each finding is kept once it is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

install_packages "${BUILD_PACKAGES[@]}" clang-19 libclang-rt-19-dev
[[ -f build-fuzz/build.ninja ]] || cmake -S . -B build-fuzz -G Ninja --log-level=WARNING -DCMAKE_CXX_COMPILER=clang++-19 \
    -DCMAKE_BUILD_TYPE=Sanitize -DSUITE_SANITIZE=ON -DSUITE_FUZZ=ON -DSUITE_TESTS=OFF
cmake --build build-fuzz --target fuzzer

fuzz() {
    local work=build-fuzz/work/$2 cases=()
    mkdir -p "$work/corpus"
    [[ ! -d fuzz/cases/$2 ]] || cases=("fuzz/cases/$2")
    if build-fuzz/fuzz/fuzzer "--target=$2" "--seed-into=$work/corpus" "-runs=$1" -max_len=4096 -timeout=20 \
        -malloc_limit_mb=512 -rss_limit_mb=4096 "-artifact_prefix=$work/" "$work/corpus" "${cases[@]}" &>"$work/log"; then
        echo "$2: $(tail -n 1 "$work/log")"
    else
        echo "$2: FAILED, see $work/log" && tail -n 40 "$work/log"
        return 1
    fi
}
export -f fuzz
[[ ! -w /dev/shm ]] || export TMPDIR=/dev/shm
# Recording where each block was allocated costs more than the readers do.
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=0:quarantine_size_mb=16}

inputs=${1:-1000000}
targets=("${@:2}")
((${#targets[@]})) || mapfile -t targets < <(build-fuzz/fuzz/fuzzer --list)
printf '%s\n' "${targets[@]}" | xargs -P "${JOBS:-$(nproc)}" -I{} bash -c 'fuzz "$@"' _ "$inputs" {}
