#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ (clang, libFuzzer, address and undefined sanitizers) in
# build-fuzz and runs each for FUZZ_SECONDS seconds (default 60), one after the other,
# printing a line per target: how many inputs ran and what was found. A finding (crash,
# an input taking over 1 s, over 256 MB of memory, a leak) leaves its input in
# fuzz/crashes/ and makes the script fail. FUZZ_TARGETS="a b" runs only those targets.
# The corpus grows in build-fuzz/corpus/<target>; logs are in build-fuzz/logs/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-60}"
# Absolute paths: targets that write packet files work in a scratch directory of their own.
build="$PWD/build-fuzz"
crashes="$PWD/fuzz/crashes"

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g" -DORVO_TESTS=OFF -DORVO_FUZZ=ON "${launcher[@]}" >/dev/null

read -r -a targets <<<"${FUZZ_TARGETS:-$(tr '\n' ' ' <"$build/fuzz_targets.txt")}"
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target fuzz_starting_inputs "${targets[@]/#/fuzz_}"

rm -rf "$build/inputs"
"$build/fuzz/fuzz_starting_inputs" "$build/inputs"
mkdir -p "$crashes" "$build/logs"

# Targets that write packet files do it in memory when the machine has a tmpfs: several
# times the runs per second of a disk.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

# Leak checks stay on; the quarantine is kept small so memory use is the program's own.
export ASAN_OPTIONS="quarantine_size_mb=16:malloc_context_size=20:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:${UBSAN_OPTIONS:-}"

findings=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  inputs="$build/inputs/$target"
  log="$build/logs/$target.log"
  mkdir -p "$corpus" "$inputs"
  options=(-max_total_time="$seconds" -timeout=1 -rss_limit_mb=256 -malloc_limit_mb=256
           -artifact_prefix="$crashes/$target-" -print_final_stats=1)
  if [ -f "fuzz/dict/$target.dict" ]; then options+=(-dict="$PWD/fuzz/dict/$target.dict"); fi
  status=0
  "$build/fuzz/fuzz_$target" "${options[@]}" "$corpus" "$inputs" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  [ -n "$runs" ] || runs=$(grep -o '^#[0-9]*' "$log" | tail -n 1 | tr -d '#')
  if [ "$status" -eq 0 ]; then
    printf '%-22s %12s runs  nothing found\n' "$target" "${runs:-0}"
  else
    findings=$((findings + 1))
    artifact=$(sed -n 's/.*Test unit written to //p' "$log" | tail -n 1)
    printf '%-22s %12s runs  FOUND %s (log %s)\n' "$target" "${runs:-0}" "${artifact:-a failure}" "$log"
  fi
done
[ "$findings" -eq 0 ]
