#!/usr/bin/env bash
# Sets everything up (packages, configure, build) and runs every test:
#   1. the normal build's tests (GoogleTest on the core, Qt Test on the windows, offscreen);
#      the benchmarks are built too, so that they keep compiling, but not run;
#   2. the Windows build of the core and kolvera-sim, cross-built and tested under Wine
#      (scripts/windows.sh; it exchanges record files with stage 1's kolvera-sim);
#   3. the same tests built with AddressSanitizer + UndefinedBehaviorSanitizer;
#   4. the thread tests (worker thread, the step check's finer run) built with
#      ThreadSanitizer, a core-only build of those tests alone;
#   5. each libFuzzer target for a bounded time (KOLVERA_FUZZ_SECONDS, default 60).
# KOLVERA_QUICK=1 runs stage 1 only (for a quick local loop).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"

# What the tests add to the run set of scripts/setup.sh: clang and its fuzzing runtime,
# GoogleTest, Google Benchmark, Xvfb and openbox (screenshots, start-up benchmark, the
# topic dialogs under a window manager), the locale sources (the number rule is tried
# under comma locales compiled at test time), the PDF
# tools, the validators of the desktop metadata, and Python (the include-layer check and
# the readout figures), and g++'s ThreadSanitizer runtime.
test_packages=(
  clang libclang-rt-14-dev libtsan2
  libgtest-dev libbenchmark-dev
  xvfb xauth openbox
  locales
  poppler-utils
  appstream desktop-file-utils
  python3
)
bash "$here/scripts/setup.sh" --no-build --packages "${test_packages[@]}"
export QT_QPA_PLATFORM=offscreen

cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
      -DKOLVERA_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$here/build" -j"$jobs"

echo "== tests =="
# --no-tests=error: a build that registered no test fails instead of passing empty.
ctest --test-dir "$here/build" --output-on-failure --no-tests=error -j"$jobs"
if [ "${KOLVERA_QUICK:-0}" = "1" ]; then exit 0; fi

echo "== the Windows build under Wine =="
KOLVERA_HOST_SIM="$here/build/tools/kolvera-sim" bash "$here/scripts/windows.sh"

echo "== tests under AddressSanitizer + UndefinedBehaviorSanitizer =="
cmake -S "$here" -B "$here/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLVERA_SANITIZE=ON \
      -DBUILD_TESTING=ON -DKOLVERA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$here/build-asan" -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$here/build-asan" --output-on-failure --no-tests=error -j"$jobs"
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

echo "== thread tests under ThreadSanitizer =="
# Only the tests of the code that runs on two threads, without Qt: a race fails the test.
cmake -S "$here" -B "$here/build-tsan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLVERA_TSAN=ON >/dev/null
cmake --build "$here/build-tsan" -j"$jobs"
TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1" \
  ctest --test-dir "$here/build-tsan" --output-on-failure --no-tests=error -j"$jobs"

echo "== fuzzing =="
CXX=clang++ cmake -S "$here" -B "$here/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKOLVERA_FUZZ=ON >/dev/null
cmake --build "$here/build-fuzz" -j"$jobs"
seconds="${KOLVERA_FUZZ_SECONDS:-60}"
# Every fuzz/fuzz_*.cpp is a target: each must have been built and must have run.
expected=0
for source in "$here"/fuzz/fuzz_*.cpp; do
  [ -f "$source" ] && expected=$((expected + 1))
done
ran=0
for target in "$here"/build-fuzz/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name="$(basename "$target")"
  [ -f "$here/fuzz/$name.cpp" ] || continue # a stale program whose source is gone
  work="$(mktemp -d)"
  echo "-- $name for ${seconds}s"
  # The seed corpus is read only; new inputs and any crash go to a temporary folder.
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$work/" -print_final_stats=1 "$work" "$here/fuzz/corpus/${name#fuzz_}" \
        >"$work/log" 2>&1; then
    tail -40 "$work/log"
    echo "fuzzing: $name failed (artifacts in $work)" >&2
    exit 1
  fi
  grep -E "^Done|stat::number_of_executed_units" "$work/log" || true
  rm -rf "$work"
  ran=$((ran + 1))
done
if [ "$expected" -eq 0 ] || [ "$ran" -ne "$expected" ]; then
  echo "fuzzing: $ran target(s) built and run, but fuzz/ has $expected fuzz_*.cpp source(s)" >&2
  exit 1
fi
echo "all tests passed"
