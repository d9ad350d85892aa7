#!/usr/bin/env bash
# Builds every libFuzzer harness of tests/fuzz with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ and runs them all at once, each
# for the given number of seconds (30 unless told).
#
#   tools/fuzz.sh [seconds]
#
# Each harness starts from its seeds in tests/fuzz/seeds/<harness>/ (a .sql
# seed becomes the database file it describes) and keeps what it learns in
# build-fuzz/corpus/<harness>/, so a later run goes on from there. An input
# that breaks something is kept as build-fuzz/crashes/<harness>-crash-...;
# run the harness on that file alone to see the fault again. Logs are in
# build-fuzz/logs/. FUZZ_BUILD_DIR names another build folder; CMAKE_ARGS
# is passed to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
dir="${FUZZ_BUILD_DIR:-build-fuzz}"

if command -v clang++-14 >/dev/null; then cxx=clang++-14; else cxx=clang++; fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQORVEL_FUZZ=ON -DQORVEL_BENCHMARKS=OFF ${CMAKE_ARGS:-}
cmake --build "$dir" --target qorvel_fuzzers --parallel "$(nproc)"

mkdir -p "$dir/corpus" "$dir/crashes" "$dir/logs"
names=()
for bin in "$dir"/fuzz/fuzz_*; do
  [ -x "$bin" ] || continue
  name="$(basename "$bin")"
  names+=("$name")
  corpus="$dir/corpus/$name"
  mkdir -p "$corpus"
  for seed in tests/fuzz/seeds/"$name"/*; do
    [ -f "$seed" ] || continue
    case "$seed" in
      *.sql)
        out="$corpus/$(basename "$seed" .sql).db"
        rm -f "$out"
        python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[2])
db.executescript(open(sys.argv[1], encoding="utf-8").read())
db.close()' "$seed" "$out" ;;
      *) cp "$seed" "$corpus/" ;;
    esac
  done
done

# Symbolized reports, and a leak counts as a fault.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}print_stacktrace=1"
if command -v llvm-symbolizer-14 >/dev/null; then export ASAN_SYMBOLIZER_PATH="$(command -v llvm-symbolizer-14)"; fi

echo "Running ${#names[@]} fuzzers for ${seconds}s each, all at once"
pids=()
for name in "${names[@]}"; do
  # Whole database files need room; texts and numbers do not.
  case "$name" in *_bytes) max_len=65536 ;; *) max_len=4096 ;; esac
  "$dir/fuzz/$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len="$max_len" \
    -print_final_stats=1 -artifact_prefix="$dir/crashes/$name-" "$dir/corpus/$name" \
    > "$dir/logs/$name.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!names[@]}"; do
  name="${names[$i]}"
  if wait "${pids[$i]}"; then
    runs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$dir/logs/$name.log" | grep -o '[0-9]*$' || true)"
    printf '%-22s ok, %s inputs\n' "$name" "${runs:-?}"
  else
    failed=1
    printf '%-22s FAILED, see %s\n' "$name" "$dir/logs/$name.log"
    grep -E 'ERROR|runtime error|property broken|Test unit written' "$dir/logs/$name.log" | head -5 | sed 's/^/    /'
  fi
done
exit "$failed"
