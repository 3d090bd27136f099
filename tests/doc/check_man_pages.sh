#!/usr/bin/env bash
# Renders both manual pages with warnings on (any warning fails), then installs the build
# into a scratch DESTDIR and checks that the pages and the archiver defaults are there.
set -euo pipefail
source_dir=$1
binary_dir=$2

for page in orvo orve; do
  warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$source_dir/doc/$page.1" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "$page.1: $warnings" >&2
    exit 1
  fi
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
DESTDIR="$scratch" cmake --install "$binary_dir" --prefix /opt/orvo >/dev/null
for file in bin/orvo bin/orve share/man/man1/orvo.1 share/man/man1/orve.1 share/orvo/archivers.conf; do
  if [ ! -f "$scratch/opt/orvo/$file" ]; then
    echo "not installed: $file" >&2
    exit 1
  fi
done
# Users get the programs stripped; the build keeps its debugging information.
for program in orvo orve; do
  if readelf -S "$scratch/opt/orvo/bin/$program" | grep -q '\.debug_info'; then
    echo "installed with debugging information: bin/$program" >&2
    exit 1
  fi
done
# The packet generator is for tests and the demo, not for users.
if [ -e "$scratch/opt/orvo/bin/qwkgen" ]; then
  echo "installed but not a program for users: bin/qwkgen" >&2
  exit 1
fi
echo "man pages: 2 passed, 0 failed"
