#!/usr/bin/env bash
# Runs every benchmark program of the optimised build.
set -euo pipefail
cd "$(dirname "$0")/.."
found=0
for b in build-release/bench/*_bench; do
  [ -x "$b" ] || continue
  found=1
  "$b"
done
[ $found -eq 1 ] || echo "no benchmarks built yet"
