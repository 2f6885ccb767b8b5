#!/bin/sh
# Builds the ordan2 fuzz target with clang and runs it for a fixed time.
# Usage: ordan2/tests/fuzz.sh [seconds]   (default 20; ORDAN2_FUZZ_BUILD sets the build dir)
set -eu
seconds=${1:-20}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${ORDAN2_FUZZ_BUILD:-${TMPDIR:-/tmp}/veltrax-fuzz-ordan2}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DVELTRAX_FUZZ=ON -DVELTRAX_PROGRAMS=ordan2 >/dev/null
ninja -C "$build" ordan2_fuzz

corpus="$build/ordan2-fuzz-corpus"
mkdir -p "$corpus"
# -timeout turns a hang into a failure; ASan and UBSan turn a crash into one.
"$build/bin/ordan2_fuzz" -max_total_time="$seconds" -timeout=5 -max_len=8192 \
  -print_final_stats=1 "$corpus" "$here/fuzz_seeds"
