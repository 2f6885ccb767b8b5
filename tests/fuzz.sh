#!/bin/sh
# Builds a tool's fuzz target with clang (libFuzzer, ASan, UBSan) and runs it for a fixed
# time on its seeds. -timeout turns a hang into a failure; the sanitizers turn a crash into
# one, and the targets abort on an unsound rewrite.
# Usage: tests/fuzz.sh sortuj|ordan2 [seconds]   (default $FUZZ_SECONDS, else 20;
#        FUZZ_BUILD sets the build directory)
set -eu
tool=$1
seconds=${2:-${FUZZ_SECONDS:-20}}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$root/build/fuzz-$tool}
case $tool in
  sortuj) max_len=16384 ;;
  ordan2) max_len=8192 ;;
  *) echo "fuzz.sh: no fuzz target for $tool" >&2; exit 2 ;;
esac

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DVELTRAX_FUZZ=ON -DVELTRAX_PROGRAMS="$tool" >/dev/null
ninja -C "$build" "${tool}_fuzz"

corpus="$build/$tool-fuzz-corpus"
mkdir -p "$corpus"
"$build/bin/${tool}_fuzz" -max_total_time="$seconds" -timeout=5 -max_len="$max_len" \
  -print_final_stats=1 "$corpus" "$root/$tool/tests/fuzz_seeds"
