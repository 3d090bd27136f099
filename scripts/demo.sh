#!/usr/bin/env bash
# Makes a sample packet with qwkgen in demo/ (once) and starts the reader on it there.
# The reader keeps its configuration, bookmarks and reply packets in demo/ as well.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p demo
if [ ! -f demo/ORVOBBS.QWK ]; then
  build/tools/qwkgen --extended --board-id ORVOBBS --messages 300 --conferences 12 demo/ORVOBBS.QWK
fi
cd demo
exec ../build/src/apps/orvo ORVOBBS
