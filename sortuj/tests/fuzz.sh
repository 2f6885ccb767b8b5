#!/bin/sh
# Builds the sortuj fuzz target with clang and runs it for a fixed time.
# Usage: sortuj/tests/fuzz.sh [seconds]   (default $FUZZ_SECONDS, else 20; SORTUJ_FUZZ_BUILD
# sets the build directory)
set -eu
seconds=${1:-${FUZZ_SECONDS:-20}}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${SORTUJ_FUZZ_BUILD:-${TMPDIR:-/tmp}/veltrax-fuzz-sortuj}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DVELTRAX_FUZZ=ON -DVELTRAX_PROGRAMS=sortuj >/dev/null
ninja -C "$build" sortuj_fuzz

corpus="$build/sortuj-fuzz-corpus"
mkdir -p "$corpus"
# -timeout turns a hang into a failure; ASan and UBSan turn a crash into one, and the
# target aborts on an unsound rewrite.
"$build/bin/sortuj_fuzz" -max_total_time="$seconds" -timeout=5 -max_len=16384 \
  -print_final_stats=1 "$corpus" "$here/fuzz_seeds"
