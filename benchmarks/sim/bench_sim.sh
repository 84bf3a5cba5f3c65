#!/bin/sh
# kolvera-sim's start-up cost: the program of a full build (its drawing module not loaded
# for a numeric run) against the same program from a core-only build (no Qt anywhere),
# alternately, same arguments, medians and their ratio.
# Usage: benchmarks/sim/bench_sim.sh BUILD_DIR [N]
#   BUILD_DIR: a configured full build; kolvera-sim is built in it, the core-only
#   reference in BUILD_DIR/core-only (cmake -DKOLVERA_CORE_ONLY=ON) and the timer there.
set -e
src=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:?usage: bench_sim.sh BUILD_DIR [N]}" && pwd)
n=${2:-101}
ref="$build/core-only"
cmake --build "$build" --target kolvera-sim -j2 >/dev/null
cmake -S "$src" -B "$ref" -DKOLVERA_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$ref" --target kolvera-sim -j2 >/dev/null
${CXX:-c++} -std=c++20 -O2 -o "$ref/measure_runs" "$src/benchmarks/sim/measure_runs.cpp"

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"
echo "program: $build/tools/kolvera-sim; reference: $ref/tools/kolvera-sim"
run() { # label arguments...
  label=$1; shift
  printf '%-34s ' "$label:"
  "$ref/measure_runs" "$n" "$build/tools/kolvera-sim" "$ref/tools/kolvera-sim" "$@"
}
run "travel topic 1 startup, 100 steps" --mechanism travel --topic 1 --scenario startup
run "hoisting topic 2, 100000 steps" --mechanism hoisting --topic 2 --scenario braking-lifting --steps 100000
run "travel, all topics" --mechanism travel --topic all
