#!/usr/bin/env python3
"""Merges hyperfine JSON exports of several interleaved rounds and prints the comparison.

    summarize.py TITLE MERGED_JSON [--rss NAME=KB ...] ROUND_JSON...

Each round is one hyperfine run with one timing per command, so the commands take turns and a
change in the machine's load falls on all of them alike. The first command named in the rounds,
and every other whose name starts with its name (the same program with other settings), is
compared with each of the rest, and the first with each of those variants: the ratio of the
mean wall-clock times, with a spread taken from both standard deviations (relative errors added
in quadrature), then the ratio of the medians and of the mean CPU times (user + system). On a
machine busy with other work the CPU times are the steadier figure; for a program that runs on
several cores at once they are not its wall-clock time.
"""

import argparse
import json
import math
import statistics


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("title")
    parser.add_argument("merged")
    parser.add_argument("rounds", nargs="+")
    parser.add_argument("--rss", action="append", default=[], metavar="NAME=KB",
                        help="peak resident memory of a command, in KiB")
    args = parser.parse_args()

    times, user, system, order = {}, {}, {}, []
    for path in args.rounds:
        with open(path) as f:
            for result in json.load(f)["results"]:
                name = result["command"]
                if name not in times:
                    order.append(name)
                    times[name], user[name], system[name] = [], [], []
                times[name].extend(result["times"])
                user[name].append(result["user"])
                system[name].append(result["system"])
    rss = dict(item.split("=", 1) for item in args.rss)

    summary = {}
    for name in order:
        t = times[name]
        summary[name] = {
            "runs": len(t),
            "mean": statistics.fmean(t),
            "stddev": statistics.stdev(t) if len(t) > 1 else 0.0,
            "median": statistics.median(t),
            "min": min(t),
            "max": max(t),
            "user": statistics.fmean(user[name]),
            "system": statistics.fmean(system[name]),
            "peak_rss_kib": int(rss[name]) if name in rss else None,
            "times": t,
        }

    runs = min(s["runs"] for s in summary.values())
    print("%s (%d runs each, interleaved)" % (args.title, runs))
    width = max(len(n) for n in order)
    for name in order:
        s = summary[name]
        memory = ""
        if s["peak_rss_kib"] is not None:
            memory = "   peak RSS %6.1f MiB" % (s["peak_rss_kib"] / 1024)
        print("  %-*s  %8.1f ms ± %6.1f   median %8.1f   min %8.1f   user %7.1f   sys %7.1f%s"
              % (width, name, s["mean"] * 1e3, s["stddev"] * 1e3, s["median"] * 1e3,
                 s["min"] * 1e3, s["user"] * 1e3, s["system"] * 1e3, memory))
    ratios = {}
    own = [n for n in order if n.startswith(order[0])]
    # Each variant of the first command against the other programs, then the first against
    # its variants (the same program with other settings).
    pairs = [(name, other) for name in own for other in order if other not in own]
    pairs += [(order[0], name) for name in own[1:]]
    # The bare walk, the floor under any walk, against du.
    pairs += [(name, "du") for name in order if name.startswith("bare walk") and "du" in summary]
    for name, other_name in pairs:
        base, other = summary[name], summary[other_name]
        ratio = base["mean"] / other["mean"]
        spread = ratio * math.hypot(base["stddev"] / base["mean"], other["stddev"] / other["mean"])
        cpu_ratio = (base["user"] + base["system"]) / (other["user"] + other["system"])
        label = "%s / %s" % (name, other_name)
        ratios[label] = {"mean_ratio": ratio, "spread": spread,
                         "median_ratio": base["median"] / other["median"], "cpu_ratio": cpu_ratio}
        print("  %s: %.2f ± %.2f   (medians %.2f, CPU time %.2f)"
              % (label, ratio, spread, ratios[label]["median_ratio"], cpu_ratio))

    with open(args.merged, "w") as f:
        json.dump({"title": args.title, "results": summary, "ratios": ratios}, f, indent=2)


if __name__ == "__main__":
    main()
