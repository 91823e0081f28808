#!/usr/bin/env bash
# Builds and runs every benchmark, and prints each figure beside its goal. Best on a machine that does nothing else.
#   bench/run.sh [NAME...]      for example: bench/run.sh level_bench
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

install_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build build-test -DCMAKE_BUILD_TYPE=Release -DSUITE_WERROR=ON >&2

names=("$@")
((${#names[@]})) || mapfile -t names < <(basename -s .cpp bench/*_bench.cpp)
for name in "${names[@]}"; do
    scripts/with_display.sh "build-test/bench/$name" 2>&1 | sed -n 's/^goal: //p; /ERROR/p'
done
