#!/usr/bin/env python3
"""Prints one Markdown table over several shapes from summarize.py's merged JSON files.

    table.py [--threads] TITLE SHAPE=MERGED_JSON...

Each row is a shape: the median wall-clock time of every command, then the ratio of the
medians of each variant of the scan (the commands whose names start with "clearloft_scan")
to du and to gdu, and of the default scan to each of its variants.

With --threads, the thread count a scan picks against those set by run.sh --threads: per shape,
the median of the default scan and of the fastest count set, their ratio, the same ratio of
the fastest runs (the steadier figure on a machine busy with other work), one thread, the
baseline, du and gdu, and the processor time (user + system, mean) of the default scan and of
the baseline.
"""

import json
import sys


def threads_table(title, shapes):
    def ms(result):
        return "%.0f" % (result["median"] * 1e3) if result else ""

    def cpu(result):
        return "%.0f" % ((result["user"] + result["system"]) * 1e3) if result else ""

    print("%s: medians of %d runs each, processor time the mean" % (
        title, min(r["runs"] for _, res in shapes for r in res.values())))
    head = ["shape", "scan ms", "best set count", "best ms", "scan / best", "fastest runs: scan / best",
            "1 thread ms",
            "baseline ms", "scan / baseline", "du ms", "gdu ms", "scan CPU ms", "baseline CPU ms"]
    print("| " + " | ".join(head) + " |")
    print("|" + "---|" * len(head))
    for shape, res in shapes:
        scan, base = res.get("clearloft_scan"), res.get("clearloft_scan baseline")
        counts = {int(n.split("=", 1)[1]): r for n, r in res.items()
                  if n.startswith("clearloft_scan threads=")}
        best = min(counts, key=lambda n: counts[n]["median"]) if counts else None
        fastest = min(counts, key=lambda n: counts[n]["min"]) if counts else None
        cells = [shape, ms(scan), str(best) if best else "", ms(counts.get(best)),
                 "%.2f" % (scan["median"] / counts[best]["median"]) if scan and best else "",
                 "%.2f (%d)" % (scan["min"] / counts[fastest]["min"], fastest) if scan and best
                 else "",
                 ms(counts.get(1)), ms(base),
                 "%.2f" % (scan["median"] / base["median"]) if scan and base else "",
                 ms(res.get("du")), ms(res.get("gdu")), cpu(scan), cpu(base)]
        print("| " + " | ".join(cells) + " |")


def main():
    args = sys.argv[1:]
    threads = bool(args) and args[0] == "--threads"
    if threads:
        args = args[1:]
    if len(args) < 2:
        sys.exit(__doc__.split("\n\n")[1])
    title, shapes = args[0], []
    for arg in args[1:]:
        shape, path = arg.split("=", 1)
        with open(path) as f:
            shapes.append((shape, json.load(f)["results"]))
    if threads:
        threads_table(title, shapes)
        return

    order = list(shapes[0][1])
    own = [n for n in order if n.startswith("clearloft_scan")]
    others = [n for n in order if n not in own]
    short = {n: n.replace("clearloft_scan ", "").replace("clearloft_scan", "scan") for n in order}
    ratios = [(a, b) for a in own for b in others] + [(own[0], b) for b in own[1:]]
    head = ["shape"] + ["%s ms" % short[n] for n in order]
    head += ["%s / %s" % (short[a], short[b]) for a, b in ratios]
    print("%s: medians of %d runs each" % (title, min(r["runs"] for _, res in shapes
                                                    for r in res.values())))
    print("| " + " | ".join(head) + " |")
    print("|" + "---|" * len(head))
    for shape, res in shapes:
        median = {n: res[n]["median"] for n in order if n in res}
        cells = [shape] + ["%.0f" % (median[n] * 1e3) if n in median else "" for n in order]
        cells += ["%.2f" % (median[a] / median[b]) if a in median and b in median else ""
                  for a, b in ratios]
        print("| " + " | ".join(cells) + " |")


if __name__ == "__main__":
    main()
