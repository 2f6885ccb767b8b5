#!/bin/bash
# Times SORTUJ and ORDAN2 against GNU sort on the same data, in one run, for each shape of
# names: the usual mix, a million records with the same 66-byte name, and names with a
# long shared beginning (the two shapes the tools' sort finds hardest).
# Usage: bench/sorters_bench.sh <bin-dir> [records]      (default 1 000 000 records)
#
# For each shape a data file of the given number of records is generated (gen_datafile),
# each sorter runs with /s on a fresh copy of it, and `LC_ALL=C sort -s -t TAB -k1,1
# --parallel=1` sorts the same records flattened one per line (name first, then the code
# and the other fields, tab-joined, so sort's key is the name as it is the tools'). The
# work is made the same: sort writes its output to a file on the same file system and
# syncs it, as the tools write and sync the data file. Each program runs three times on
# the same input and its fastest run counts. Printed: seconds, the ratio to sort
# (target below 1.0 for every shape: no shape may make a tool slower than sort) and the
# peak resident memory against the data file's size (target at most 3.0).
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 <bin-dir> [records]" >&2
  exit 2
fi
bin=$(cd "$1" && pwd)
records=${2:-1000000}
case $records in '' | *[!0-9]*) echo "records must be a number" >&2; exit 2 ;; esac
timer=/usr/bin/time
[ -x "$timer" ] || { echo "GNU time ($timer) is needed for the peak memory" >&2; exit 2; }
generator=$bin/gen_datafile
[ -x "$generator" ] || { echo "$generator is not built" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/sorters-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# measure NAME DIR SETUP COMMAND...: runs SETUP (a shell command, in DIR) and then
# COMMAND in DIR, three times; sets SECONDS_USED and PEAK_KB to the fastest run's, so
# that a busy machine's moments weigh on every program alike.
measure() {
  local name=$1 dir=$2 setup=$3
  shift 3
  SECONDS_USED=
  for round in 1 2 3; do
    local status=0
    (cd "$dir" && sh -c "$setup" && "$timer" -f "%e %M" -o "$work/$name.time" "$@" >"$work/$name.out" 2>&1) ||
      status=$?
    if [ "$status" -ne 0 ]; then
      echo "$name failed with exit code $status:" >&2
      cat "$work/$name.out" >&2
      exit 1
    fi
    local seconds kb
    read -r seconds kb <"$work/$name.time"
    if [ -z "$SECONDS_USED" ] || awk -v a="$seconds" -v b="$SECONDS_USED" 'BEGIN { exit !(a < b) }'; then
      SECONDS_USED=$seconds
      PEAK_KB=$kb
    fi
  done
}

slower=0
for shape in mixed same-name shared-prefix; do
  data=$work/DATA.DAT
  "$generator" "$data" "$records" 2000 "$shape" >/dev/null
  bytes=$(stat -c %s "$data")

  # Records one per line. The generated file is well formed: a code line alone, then
  # three field lines for goods and four for the others.
  LC_ALL=C awk 'BEGIN { RS = "\r\n"; OFS = "\t" }
    $0 == "#" || $0 == "@" || $0 == "&" || $0 == "$" {
      code = $0; n = (code == "&") ? 3 : 4; line = ""
      for (i = 1; i <= n; i++) {
        if ((getline f) <= 0) f = ""
        if (i == 1) name = f; else line = line OFS f
      }
      print name, code line
    }' "$data" >"$work/flat.txt"

  measure sort "$work" "rm -f sorted.txt" \
    sh -c "LC_ALL=C sort -s -t '$(printf '\t')' -k1,1 --parallel=1 -o sorted.txt flat.txt && sync sorted.txt"
  sort_seconds=$SECONDS_USED
  sort_kb=$PEAK_KB
  rm -f "$work/sorted.txt"

  echo
  awk -v s="$shape" -v r="$records" -v b="$bytes" \
    'BEGIN { printf "%s names, %d records, data file %d bytes (%.1f MB)\n", s, r, b, b / 1048576 }'
  printf '%-8s %10s %14s %14s %16s\n' tool seconds "ratio to sort" "peak memory" "memory / file"
  row() {  # name seconds kb
    awk -v n="$1" -v s="$2" -v ref="$sort_seconds" -v kb="$3" -v b="$bytes" 'BEGIN {
      if (ref < 0.01) ref = 0.01
      printf "%-8s %10.2f %14.2f %11.1f MB %16.2f%s\n", n, s, s / ref, kb / 1024, kb * 1024 / (b > 0 ? b : 1),
        (n != "sort" && s > ref) ? "   SLOWER THAN SORT" : "" }'
  }
  row sort "$sort_seconds" "$sort_kb"

  for tool in sortuj ordan2; do
    if [ ! -x "$bin/$tool" ]; then
      printf '%-8s %10s\n' "$tool" "(not built)"
      continue
    fi
    rm -rf "$work/$tool"
    mkdir "$work/$tool"
    measure "$tool" "$work/$tool" "rm -f DATA.BAK && cp '$data' DATA.DAT" "$bin/$tool" DATA.DAT /s
    row "$tool" "$SECONDS_USED" "$PEAK_KB"
    awk -v s="$SECONDS_USED" -v ref="$sort_seconds" 'BEGIN { exit !(s > ref) }' && slower=1
    after=$(stat -c %s "$work/$tool/DATA.DAT")
    [ "$after" -eq "$bytes" ] || echo "  note: $tool wrote $after bytes from $bytes"
    rm -rf "$work/$tool"
  done
done
[ "$slower" -eq 0 ] || { echo; echo "A tool was slower than sort on a shape." >&2; }
