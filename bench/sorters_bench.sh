#!/bin/bash
# Times SORTUJ and ORDAN2 against GNU sort on the same data, in one run.
# Usage: bench/sorters_bench.sh <bin-dir> [records]      (default 1 000 000 records)
#
# A data file of the given number of records is generated (gen_datafile), each sorter
# runs with /s on a fresh copy of it, and `LC_ALL=C sort -s -t TAB -k1,1 --parallel=1`
# sorts the same records flattened one per line (name first, then the code and the
# other fields, tab-joined, so sort's key is the name as it is the tools'). Printed:
# seconds, the ratio to sort (target at most 1.0) and the peak resident memory against
# the data file's size (target at most 3.0).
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

work=$(mktemp -d "${TMPDIR:-/tmp}/sorters-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The stand-in generator: the same mix, for a build without gen_datafile. Names are
# made of syllables with Polish letters (Mazovia bytes), so some begin with a Polish
# capital and many share their first letters.
generate_here() {  # file records
  # Mazovia bytes: \x9c Ł, \xa1 Ż, \xa0 Ź, \x8f Ą, \x98 Ś, \x92 ł, \xa2 ó, \xa7 ż, \xa4 ń, \x9e ś.
  local syllables=$'Ko wal ski No wak Wi\x9enie \xa1u raw Zi\xa2\x92 ko \x98li wa Ma \x9cecz Gr\xa7e gorz Pio tr \xa0r\xa2d \x8f\xa4sk'
  local street=$'ul. D\x92uga'
  LC_ALL=C awk -v n="$2" -v syllables="$syllables" -v street="$street" 'BEGIN {
    srand(20010723)
    ns = split(syllables, syl, " ")
    nf = split("Sp. z o.o.|S.A.|s.c.|P.H.U.|Hurtownia|Sklep", form, "|")
    for (i = 1; i <= n; i++) {
      code = i <= 10 ? "#" : i <= 20 ? "$" : rand() < 0.6 ? "@" : "&"
      name = ""
      for (k = int(rand() * 3) + 2; k > 0; k--) name = name syl[int(rand() * ns) + 1]
      name = name " " form[int(rand() * nf) + 1]
      if (code == "&")
        printf "&\r\n%s\r\nKU %d\r\n%d\r\n", name, int(rand() * 99), int(rand() * 4) * 7
      else
        printf "%s\r\n%s\r\n%s %d\r\n%s\r\n%03d-%03d-%02d-%02d\r\n", code, name, street, int(rand() * 200),
          code == "@" ? "przelew 14 dni" : "12 1020 0000 0000",
          int(rand() * 1000), int(rand() * 1000), int(rand() * 100), int(rand() * 100)
    }
  }' >"$1"
}

# gen_datafile FILE RECORDS writes the file; without it the stand-in does.
if [ -x "$generator" ]; then
  "$generator" "$work/DATA.DAT" "$records" >/dev/null 2>&1 || rm -f "$work/DATA.DAT"
fi
if [ ! -s "$work/DATA.DAT" ]; then
  echo "(gen_datafile missing or without a file: the script's own generator is used)"
  generate_here "$work/DATA.DAT" "$records"
fi
bytes=$(stat -c %s "$work/DATA.DAT")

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
  }' "$work/DATA.DAT" >"$work/flat.txt"

# measure NAME DIR COMMAND...: runs COMMAND in DIR; sets SECONDS_USED and PEAK_KB.
measure() {
  local name=$1 dir=$2
  shift 2
  local status=0
  (cd "$dir" && "$timer" -f "%e %M" -o "$work/$name.time" "$@" >"$work/$name.out" 2>&1) || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$name failed with exit code $status:" >&2
    cat "$work/$name.out" >&2
    exit 1
  fi
  read -r SECONDS_USED PEAK_KB <"$work/$name.time"
}

measure sort "$work" env LC_ALL=C sort -s -t "$(printf '\t')" -k1,1 --parallel=1 -o sorted.txt flat.txt
sort_seconds=$SECONDS_USED
sort_kb=$PEAK_KB

awk -v r="$records" -v b="$bytes" 'BEGIN { printf "records: %d   data file: %d bytes (%.1f MB)\n\n", r, b, b / 1048576 }'
printf '%-8s %10s %14s %14s %16s\n' tool seconds "ratio to sort" "peak memory" "memory / file"
row() {  # name seconds kb
  awk -v n="$1" -v s="$2" -v ref="$sort_seconds" -v kb="$3" -v b="$bytes" 'BEGIN {
    if (ref < 0.01) ref = 0.01
    printf "%-8s %10.2f %14.2f %11.1f MB %16.2f\n", n, s, s / ref, kb / 1024, kb * 1024 / (b > 0 ? b : 1) }'
}
row sort "$sort_seconds" "$sort_kb"

for tool in sortuj ordan2; do
  if [ ! -x "$bin/$tool" ]; then
    printf '%-8s %10s\n' "$tool" "(not built)"
    continue
  fi
  mkdir "$work/$tool"
  cp "$work/DATA.DAT" "$work/$tool/DATA.DAT"
  measure "$tool" "$work/$tool" "$bin/$tool" DATA.DAT /s
  row "$tool" "$SECONDS_USED" "$PEAK_KB"
  after=$(stat -c %s "$work/$tool/DATA.DAT")
  [ "$after" -eq "$bytes" ] || echo "  note: $tool wrote $after bytes from $bytes"
done
