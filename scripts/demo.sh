#!/usr/bin/env bash
# Makes a sample packet with the packet generator and starts the reader on it, from the
# normal build.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build/demo
build/tools/qwkgen --messages 300 --conferences 12 --board-id DEMOBBS build/demo/DEMOBBS.QWK
exec build/src/apps/orvo build/demo/DEMOBBS.QWK
