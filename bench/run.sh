#!/usr/bin/env bash
# Checks clearloft_scan's figures against a generated tree whose totals are known, then times it
# beside du and gdu on the same tree, warm cache (and, with --cold, with the page cache dropped
# before every run), and prints the ratios and each program's peak memory.
#
#   bench/run.sh [--cold] [--runs N] [--threads N,M,...] [--files N] [--folders M] [--seed S]
#
# The tree (about 200,000 sparse files, so it takes almost no disk) is generated once into
# $CLEARLOFT_BENCH_DIR (default: _bench/ at the top of the checkout) and generated again only
# when the seed, the sizes or the generator change. The build is $CLEARLOFT_BUILD_DIR
# (default: build/). The scan is checked and timed with the thread count it picks for this
# machine and, beside it, with one thread (the sequential walk); --threads adds rows for the
# scan with CLEARLOFT_SCAN_THREADS set to each count given, each checked and timed alike.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m -- "${CLEARLOFT_BUILD_DIR:-$root/build}")
bench=$(realpath -m -- "${CLEARLOFT_BENCH_DIR:-$root/_bench}")
cold=0 runs="" threads="" files=200000 folders=20000 seed=1

usage() { sed -n 's/^#   //p' "${BASH_SOURCE[0]}" >&2; exit 2; }
while [ $# -gt 0 ]; do
  case $1 in
    --cold) cold=1 ;;
    --runs) runs=${2:?}; shift ;;
    --threads) threads=${2:?}; shift ;;
    --files) files=${2:?}; shift ;;
    --folders) folders=${2:?}; shift ;;
    --seed) seed=${2:?}; shift ;;
    *) usage ;;
  esac
  shift
done

"$root/script/bootstrap"
mkdir -p "$bench"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" >/dev/null
fi
if ! cmake --build "$build" --target clearloft_scan > "$bench/build.log" 2>&1; then
  cat "$bench/build.log" >&2
  exit 1
fi
scan=$build/bench/clearloft_scan

# The tree ---------------------------------------------------------------------------------
tree=$bench/tree expected=$bench/expected.tsv stamp=$bench/tree.params
generator=$(sha256sum "$root/bench/gen_tree.py" | cut -c1-16)
params="files=$files folders=$folders seed=$seed generator=$generator"
if [ "$(cat "$stamp" 2>/dev/null)" != "$params" ]; then
  if [ -e "$tree" ] && [ ! -f "$stamp" ]; then
    echo "$tree exists but was not made by this script; remove it or set CLEARLOFT_BENCH_DIR" >&2
    exit 1
  fi
  rm -f "$stamp"
  rm -rf -- "$tree"
  echo "Generating the tree in $tree ($params)"
  python3 "$root/bench/gen_tree.py" "$tree" "$expected" --files "$files" --folders "$folders" \
    --seed "$seed" 2>/dev/null
  echo "$params" > "$stamp"
fi

# Correctness: clearloft_scan against the generator's own totals ----------------------------
thread_counts=(1)
for t in ${threads//,/ }; do
  [ "$t" = 1 ] || thread_counts+=("$t")
done
check() { # label [VAR=value...]: runs the scan with that environment and compares
  local label=$1 got=$bench/clearloft_scan.tsv; shift
  env "$@" "$scan" "$tree" > "$got"
  if ! awk -F'\t' 'NR > 1 && $1 + 0 > prev + 0 { exit 1 } { prev = $1 }' "$got"; then
    echo "FAIL: $label: the output is not sorted largest first ($got)" >&2
    exit 1
  fi
  if ! diff <(LC_ALL=C sort "$expected") <(LC_ALL=C sort "$got") > "$bench/check.diff"; then
    echo "FAIL: $label: the totals differ from the generator's (< expected, > clearloft_scan):" >&2
    head -40 "$bench/check.diff" >&2
    exit 1
  fi
  echo "OK: $label: $(wc -l < "$got") items match the generator's totals"
}
check clearloft_scan
cp "$bench/clearloft_scan.tsv" "$bench/clearloft_scan.default.tsv"
for t in "${thread_counts[@]}"; do
  check "clearloft_scan threads=$t" "CLEARLOFT_SCAN_THREADS=$t"
  # The same items in the same order, byte for byte: the walk splits the work differently,
  # never the result.
  if ! cmp -s "$bench/clearloft_scan.default.tsv" "$bench/clearloft_scan.tsv"; then
    echo "FAIL: clearloft_scan threads=$t: the output differs from the default run's" >&2
    diff "$bench/clearloft_scan.default.tsv" "$bench/clearloft_scan.tsv" | head -40 >&2
    exit 1
  fi
done
echo "OK: every thread count gives the default run's output, byte for byte"

# Timing -------------------------------------------------------------------------------------
# du gets every direct child in one call, like the scan; -l counts a hard-linked file once per
# name as the scan does (without it du also keeps a table of seen inodes). Both du and gdu walk
# the whole tree; the scan stops ten levels down, which spares it about 4% of this tree's entries.
q() { printf "'%s'" "${1//\'/\'\\\'\'}"; }
names=(clearloft_scan du gdu)
commands=(
  "$(q "$scan") ."
  "bash -O dotglob -c 'exec du -s -l --apparent-size -B1 -- *'"
  "gdu -n -p -c -a ."
)
for t in "${thread_counts[@]}"; do
  names+=("clearloft_scan threads=$t")
  commands+=("env CLEARLOFT_SCAN_THREADS=$t $(q "$scan") .")
done
cd "$tree"

# One hyperfine run per round with one timing per command, the order turning each round, so
# that load from elsewhere on the machine falls on all of them alike.
timed_rounds() { # label rounds warmup [hyperfine options...]: writes $bench/label-round-*.json
  local label=$1 rounds=$2 warmup=$3; shift 3
  local i k idx args
  rm -f "$bench/$label"-round-*.json
  for ((i = 0; i < rounds; i++)); do
    args=()
    for ((k = 0; k < ${#names[@]}; k++)); do
      idx=$(((i + k) % ${#names[@]}))
      args+=(-n "${names[idx]}" "${commands[idx]}")
    done
    hyperfine -N --style none --runs 1 --warmup "$((i == 0 ? warmup : 0))" "$@" \
      --export-json "$bench/$label-round-$i.json" "${args[@]}"
  done
}

rss=()
peak_rss() { # name command...: peak resident set in KiB, one run, output discarded
  local name=$1; shift
  /usr/bin/time -f %M -o "$bench/rss" "$@" > /dev/null
  rss+=("--rss=$name=$(tail -1 "$bench/rss")")
}
shopt -s dotglob nullglob
children=(*)
shopt -u dotglob nullglob
peak_rss clearloft_scan "$scan" .
peak_rss du du -s -l --apparent-size -B1 -- "${children[@]}"
peak_rss gdu gdu -n -p -c -a .

echo "Load average before timing: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
timed_rounds warm "${runs:-10}" 3
python3 "$root/bench/summarize.py" "Warm cache" "$bench/warm.json" "${rss[@]}" \
  "$bench"/warm-round-*.json
echo "  target, warm cache: clearloft_scan / du at most 0.45, clearloft_scan / gdu at most 0.35"

if [ "$cold" = 1 ]; then
  drop='sh -c "sync; echo 3 > /proc/sys/vm/drop_caches"'
  if ! (sync && echo 3 > /proc/sys/vm/drop_caches) 2>/dev/null; then
    echo "Cold cache: skipped, /proc/sys/vm/drop_caches is not writable" \
      "(needs root, outside a container)"
  else
    timed_rounds cold "${runs:-5}" 0 --prepare "$drop"
    python3 "$root/bench/summarize.py" "Cold cache" "$bench/cold.json" "$bench"/cold-round-*.json
    echo "  target, cold cache: clearloft_scan / du at most 0.65"
  fi
fi
echo "Figures: $bench/warm.json$([ "$cold" = 1 ] && echo " and cold.json")"
