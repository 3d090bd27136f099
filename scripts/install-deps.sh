#!/usr/bin/env bash
# Installs the Debian packages that are missing for one purpose:
#   install-deps.sh demo  - what building and running the programs needs
#   install-deps.sh all   - that, and what the tests and the benchmarks need (the default)
#   install-deps.sh fuzz  - what building and running the fuzz targets needs (clang, libFuzzer)
# With ORVO_DEPS_DRY_RUN=1 it only prints what it would install.
set -euo pipefail

demo_packages=(build-essential cmake ninja-build libisal-dev unzip zip)
test_packages=(googletest libgtest-dev libgmock-dev libbenchmark-dev tmux locales man-db groff-base
               arc lhasa jlha-utils arj 7zip ccache)
fuzz_packages=(clang libclang-rt-dev cmake ninja-build)

case "${1:-all}" in
  demo) packages=("${demo_packages[@]}") ;;
  all) packages=("${demo_packages[@]}" "${test_packages[@]}") ;;
  fuzz) packages=("${demo_packages[@]}" "${fuzz_packages[@]}") ;;
  *) echo "usage: install-deps.sh [demo|all|fuzz]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
[ "${ORVO_DEPS_DRY_RUN:-0}" = 1 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
