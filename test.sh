#!/usr/bin/env bash
# Builds with warnings as errors and runs every test.
#   ./test.sh [sanitize] [CTEST OPTIONS]      "sanitize" does it under AddressSanitizer and UBSan
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

folder=build-test
options=(-DCMAKE_BUILD_TYPE=Release)
if [[ ${1:-} == sanitize ]]; then
    shift
    folder=build-sanitize
    options=(-DCMAKE_BUILD_TYPE=Sanitize -DSUITE_SANITIZE=ON)
fi

install_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build "$folder" "${options[@]}" -DSUITE_WERROR=ON
ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
