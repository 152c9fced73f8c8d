#!/usr/bin/env bash
# Sets up, builds and runs every test: the sanitizer build (address + undefined) and the release build.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
. scripts/virtual-display.sh
for preset in asan release; do
  echo "== $preset: build"
  scripts/build.sh "$preset"
  echo "== $preset: test"
  ctest --preset "$preset"
done
echo "== all tests passed"
