#!/usr/bin/env bash
# Runs clang-tidy over the programs' sources, or over those whose paths match the patterns given.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

install_packages "${BUILD_PACKAGES[@]}" clang-19 clang-tidy-19
cmake -S . -B build-tidy -G Ninja --log-level=WARNING -DCMAKE_CXX_COMPILER=clang++-19 -DSUITE_TESTS=OFF \
    -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
run-clang-tidy-19 -p build-tidy -quiet -j "${JOBS:-$(nproc)}" -warnings-as-errors '*' "${@:-^(?!.*/build-tidy/)}"
