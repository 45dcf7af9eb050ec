#!/usr/bin/env bash
# Builds Release and makes the Debian package build/release/quendry_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release
cd build/release && cpack -G DEB
