#!/usr/bin/env bash
# Starts the reader from the normal build.
set -euo pipefail
cd "$(dirname "$0")/.."
exec build/src/apps/orvo --version
