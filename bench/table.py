#!/usr/bin/env python3
"""Prints one Markdown table over several shapes from summarize.py's merged JSON files.

    table.py TITLE SHAPE=MERGED_JSON...

Each row is a shape: the median wall-clock time of every command, then the ratio of the
medians of each variant of the scan (the commands whose names start with "clearloft_scan")
to du and to gdu, and of the default scan to each of its variants.
"""

import json
import sys


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__.split("\n\n")[1])
    title, shapes = sys.argv[1], []
    for arg in sys.argv[2:]:
        shape, path = arg.split("=", 1)
        with open(path) as f:
            shapes.append((shape, json.load(f)["results"]))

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
