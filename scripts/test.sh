#!/usr/bin/env bash
# Builds everything and runs every test headless, then the core tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz target for a short smoke run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/debug -j "$jobs"
ctest --test-dir build/debug --output-on-failure -j "$jobs"

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUENDRY_GUI=OFF -DQUENDRY_SANITIZE=ON >/dev/null
cmake --build build/sanitize -j "$jobs" --target core_tests
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs" -L core

scripts/fuzz.sh 30
