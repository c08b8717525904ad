#!/usr/bin/env bash
# Checks clearloft_scan's figures against generated trees whose totals are known, then times it
# beside du and gdu on each tree, warm cache (and, with --cold, with the page cache dropped
# before every run), and prints the ratios, each program's peak memory and a table of all shapes.
#
#   bench/run.sh [--shapes a,b,c,d,e] [--cold] [--runs N] [--threads N,M,...] [--baseline BIN]
#                [--bare] [--cores N] [--files N] [--folders M] [--seed S]
#
# The shapes (bench/gen_tree.py says more): a, a used home folder of 200,000 files in 20,000
# folders; b, 5,000 small direct children; c, one direct child holding everything; d, one
# folder of 1,000,000 files; e, a tree 12 levels deep everywhere. All by default. Every file
# is sparse, so the trees take almost no disk, but shape d costs a million inodes. Each tree
# is generated once into $CLEARLOFT_BENCH_DIR/<shape>/ (default: _bench/ at the top of the
# checkout) and again only when the seed, the sizes (--files and --folders, shapes a and c)
# or the generator change. The build is $CLEARLOFT_BUILD_DIR (default: build/).
#
# The scan is checked and timed with the thread count it picks for this machine and, beside
# it, with one thread (the sequential walk); --threads adds a row for the scan with
# CLEARLOFT_SCAN_THREADS set to each count given, and --baseline one for another build of
# clearloft_scan (say, of an earlier commit), each checked and timed alike. --bare times
# bench_bare_walk too: the least a walk that measures every file can do (one thread, a listing
# and a stat per file, nothing else), the floor under any walk's processor time. --cores N runs
# every command, checked, timed or measured for memory, under taskset -c 0-(N-1): a machine of N
# cores, as far as the scan's thread count and the others' parallelism can tell.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m -- "${CLEARLOFT_BUILD_DIR:-$root/build}")
bench=$(realpath -m -- "${CLEARLOFT_BENCH_DIR:-$root/_bench}")
shapes=a,b,c,d,e cold=0 runs="" threads="" baseline="" bare=0 cores="" files=200000 folders=20000
seed=1

usage() { sed -n 's/^#   //p' "${BASH_SOURCE[0]}" >&2; exit 2; }
while [ $# -gt 0 ]; do
  case $1 in
    --shapes) shapes=${2:?}; shift ;;
    --cold) cold=1 ;;
    --runs) runs=${2:?}; shift ;;
    --threads) threads=${2:?}; shift ;;
    --baseline) baseline=$(realpath -- "${2:?}"); shift ;;
    --bare) bare=1 ;;
    --cores) cores=${2:?}; shift ;;
    --files) files=${2:?}; shift ;;
    --folders) folders=${2:?}; shift ;;
    --seed) seed=${2:?}; shift ;;
    *) usage ;;
  esac
  shift
done
shapes=(${shapes//,/ })
if [ -n "$cores" ] && ! [[ $cores =~ ^[1-9][0-9]*$ ]]; then
  echo "--cores takes a number of cores" >&2; usage
fi
for s in "${shapes[@]}"; do
  case $s in a | b | c | d | e) ;; *) echo "unknown shape: $s" >&2; usage ;; esac
done

"$root/script/bootstrap"
mkdir -p "$bench"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" >/dev/null
fi
if ! cmake --build "$build" --target clearloft_scan bench_bare_walk > "$bench/build.log" 2>&1; then
  cat "$bench/build.log" >&2
  exit 1
fi
scan=$build/bench/clearloft_scan

# The trees ----------------------------------------------------------------------------------
generator=$(sha256sum "$root/bench/gen_tree.py" | cut -c1-16)
for s in "${shapes[@]}"; do
  dir=$bench/$s tree=$bench/$s/tree stamp=$bench/$s/tree.params
  sizes=()
  case $s in a | c) sizes=(--files "$files" --folders "$folders") ;; esac
  params="shape=$s seed=$seed generator=$generator ${sizes[*]}"
  if [ "$(cat "$stamp" 2>/dev/null)" != "$params" ]; then
    if [ -e "$tree" ] && [ ! -f "$stamp" ]; then
      echo "$tree exists but was not made by this script; remove it or set CLEARLOFT_BENCH_DIR" >&2
      exit 1
    fi
    mkdir -p "$dir"
    rm -f "$stamp"
    rm -rf -- "$tree"
    echo "Generating shape $s in $tree ($params)"
    python3 "$root/bench/gen_tree.py" "$tree" "$dir/expected.tsv" --shape "$s" --seed "$seed" \
      "${sizes[@]}" 2>/dev/null
    echo "$params" > "$stamp"
  fi
done

# Correctness: clearloft_scan against the generator's own totals ----------------------------
# Each row: a name and the command that times it in the tree's folder. The scan's variants
# come first, their names starting with "clearloft_scan" (summarize.py relies on it).
q() { printf "'%s'" "${1//\'/\'\\\'\'}"; }
names=(clearloft_scan) commands=("$(q "$scan") .")
thread_counts=(1)
for t in ${threads//,/ }; do
  [ "$t" = 1 ] || thread_counts+=("$t")
done
for t in "${thread_counts[@]}"; do
  names+=("clearloft_scan threads=$t")
  commands+=("env CLEARLOFT_SCAN_THREADS=$t $(q "$scan") .")
done
if [ -n "$baseline" ]; then
  names+=("clearloft_scan baseline") commands+=("$(q "$baseline") .")
fi
# du gets every direct child in one call, like the scan; -l counts a hard-linked file once per
# name as the scan does (without it du also keeps a table of seen inodes). All three walk the
# whole tree; the sizes the scan prints count ten levels down.
scan_rows=${#names[@]}
names+=(du gdu)
commands+=("bash -O dotglob -c 'exec du -s -l --apparent-size -B1 -- *'" "gdu -n -p -c -a .")
if [ "$bare" = 1 ]; then
  names+=("bare walk") commands+=("$(q "$build/bench/bench_bare_walk") .")
fi
pin=()
if [ -n "$cores" ]; then
  pin=(taskset -c "0-$((cores - 1))")
  taskset -c "0-$((cores - 1))" true || { echo "cannot run on cores 0-$((cores - 1))" >&2; exit 1; }
  for ((k = 0; k < ${#commands[@]}; k++)); do
    commands[k]="${pin[*]} ${commands[k]}"
  done
fi

for s in "${shapes[@]}"; do
  tree=$bench/$s/tree expected=$bench/$s/expected.tsv got=$bench/$s/clearloft_scan.tsv
  for ((k = 0; k < scan_rows; k++)); do
    label="shape $s: ${names[k]}"
    (cd "$tree" && eval "${commands[k]}") > "$got"
    if ! awk -F'\t' 'NR > 1 && $1 + 0 > prev + 0 { exit 1 } { prev = $1 }' "$got"; then
      echo "FAIL: $label: the output is not sorted largest first ($got)" >&2
      exit 1
    fi
    if ! diff <(LC_ALL=C sort "$expected") <(LC_ALL=C sort "$got") > "$bench/$s/check.diff"; then
      echo "FAIL: $label: the totals differ from the generator's (< expected, > scan):" >&2
      head -40 "$bench/$s/check.diff" >&2
      exit 1
    fi
    if [ "$k" = 0 ]; then
      cp "$got" "$bench/$s/clearloft_scan.default.tsv"
      # The same items in the same order, byte for byte, whatever the thread count: the walk
      # splits the work differently, never the result.
    elif ! cmp -s "$bench/$s/clearloft_scan.default.tsv" "$got"; then
      echo "FAIL: $label: the output differs from the default run's" >&2
      diff "$bench/$s/clearloft_scan.default.tsv" "$got" | head -40 >&2
      exit 1
    fi
  done
  echo "OK: shape $s: $(wc -l < "$got") items match the generator's totals, the same bytes" \
    "from every variant of the scan"
done

# Timing -------------------------------------------------------------------------------------
# One hyperfine run per shape and round, with one timing per command, the order turning each
# round, so that load from elsewhere on the machine falls on all of them alike.
timed_rounds() { # label rounds warmup [hyperfine options...]: writes $bench/<shape>/label-*.json
  local label=$1 rounds=$2 warmup=$3; shift 3
  local i k s idx args
  for s in "${shapes[@]}"; do
    rm -f "$bench/$s/$label"-round-*.json
  done
  for ((i = 0; i < rounds; i++)); do
    for s in "${shapes[@]}"; do
      args=()
      for ((k = 0; k < ${#names[@]}; k++)); do
        idx=$(((i + k) % ${#names[@]}))
        args+=(-n "${names[idx]}" "${commands[idx]}")
      done
      (cd "$bench/$s/tree" && hyperfine -N --style none --runs 1 \
        --warmup "$((i == 0 ? warmup : 0))" "$@" \
        --export-json "$bench/$s/$label-round-$i.json" "${args[@]}" > /dev/null)
    done
    printf '.' >&2
  done
  echo >&2
}

declare -A rss
peak_rss() { # shape name command...: peak resident set in KiB, one run, output discarded
  local s=$1 name=$2; shift 2
  (cd "$bench/$s/tree" && /usr/bin/time -f %M -o "$bench/rss" ${pin[@]+"${pin[@]}"} "$@" > /dev/null)
  rss[$s]+=" --rss=$name=$(tail -1 "$bench/rss")"
}
for s in "${shapes[@]}"; do
  peak_rss "$s" clearloft_scan "$scan" .
  peak_rss "$s" du bash -O dotglob -c 'exec du -s -l --apparent-size -B1 -- *'
  peak_rss "$s" gdu gdu -n -p -c -a .
done

summarize() { # label title
  local label=$1 title=$2 s tables=()
  for s in "${shapes[@]}"; do
    python3 "$root/bench/summarize.py" "$title, shape $s" "$bench/$s/$label.json" ${rss[$s]} \
      "$bench/$s/$label"-round-*.json
    tables+=("$s=$bench/$s/$label.json")
  done
  python3 "$root/bench/table.py" "$title" "${tables[@]}" | tee "$bench/$label.md"
}

echo "Load average before timing: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores" \
  "$([ -n "$cores" ] && echo "(every command on cores 0-$((cores - 1)))")"
timed_rounds warm "${runs:-10}" 2
summarize warm "Warm cache"
echo "Targets, warm cache: on shape a clearloft_scan / du at most 0.40 and clearloft_scan / gdu" \
  "at most 0.30; on every shape never slower than du"

if [ "$cold" = 1 ]; then
  drop='sh -c "sync; echo 3 > /proc/sys/vm/drop_caches"'
  if ! (sync && echo 3 > /proc/sys/vm/drop_caches) 2>/dev/null; then
    echo "Cold cache: skipped, /proc/sys/vm/drop_caches is not writable" \
      "(needs root, outside a container)"
  else
    timed_rounds cold "${runs:-5}" 0 --prepare "$drop"
    summarize cold "Cold cache"
    echo "Targets, cold cache: on shape a clearloft_scan / du at most 0.30; on every shape" \
      "never slower than du"
  fi
fi
echo "Figures: $bench/<shape>/warm.json$([ "$cold" = 1 ] && echo " and cold.json"), tables in" \
  "$bench/warm.md$([ "$cold" = 1 ] && echo " and cold.md")"
