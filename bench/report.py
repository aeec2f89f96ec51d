#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the results of a benchmark run and prints one table: each figure, its
goal and how it stands against it.

Usage: report.py PRESS_JSON WINDOW_TXT STARTUP_TXT"""
import json
import statistics
import sys


def main(press_json, window_txt, startup_txt):
    rows = []
    medians = {}
    complexity = {}
    for entry in json.load(open(press_json))["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            medians[entry["run_name"]] = entry["real_time"]
        elif entry.get("aggregate_name") == "BigO":
            complexity[entry["run_name"]] = entry
        elif entry["name"].startswith("longAmount/") and "/1048576" in entry["name"]:
            medians.setdefault(entry["name"], entry["real_time"])

    for year in ("1", "6", "7", "100", "0"):
        press = medians[f"press/year_{year}"]
        floor = medians[f"floor/year_{year}"]
        rows.append((f'press, year "{year}"', f"{press / 1000:.2f} us (floor {floor / 1000:.2f} us)",
                     "<= 1.2 x floor", press / floor, 1.2))
    for kind in ("number", "not_a_number"):
        time = medians[f"longAmount/{kind}/1048576"]
        big_o = complexity.get(f"longAmount/{kind}", {}).get("big_o", "?")
        rows.append((f"press, 1 MiB amount ({kind.replace('_', ' ')}), cost grows as O({big_o})", f"{time:.1f} ms",
                     "< 200 ms", time / 200, 1.0))

    median, p90 = (float(x) for x in open(window_txt).read().split())
    rows.append(("click to painted line, window", f"{median:.3f} ms (90%: {p90:.3f} ms)", "< 1 ms", median / 1, 1.0))

    runs = {"quomira": [], "minimal": []}
    for line in open(startup_txt):
        parts = line.split()
        if len(parts) == 3:
            runs[parts[0]].append((float(parts[1]), int(parts[2])))
    own_time = statistics.median(t for t, _ in runs["quomira"])
    bare_time = statistics.median(t for t, _ in runs["minimal"])
    own_rss = statistics.median(r for _, r in runs["quomira"])
    bare_rss = statistics.median(r for _, r in runs["minimal"])
    count = min(len(runs["quomira"]), len(runs["minimal"]))
    rows.append((f"start to window mapped ({count} runs)", f"{own_time:.1f} ms (bare Qt {bare_time:.1f} ms)",
                 "<= 1.15 x bare", own_time / bare_time, 1.15))
    rows.append(("resident memory after 1 s", f"{own_rss / 1024:.1f} MiB (bare Qt {bare_rss / 1024:.1f} MiB)",
                 "<= 1.05 x bare", own_rss / bare_rss, 1.05))

    width = max(len(r[0]) for r in rows)
    measured = max(len(r[1]) for r in rows)
    print(f"{'figure':<{width}}  {'measured':<{measured}}  {'goal':<15} {'ratio':>6}  met")
    for name, value, goal, ratio, limit in rows:
        print(f"{name:<{width}}  {value:<{measured}}  {goal:<15} {ratio:6.3f}  {'yes' if ratio <= limit else 'NO'}")
    return 0 if all(ratio <= limit for *_, ratio, limit in rows) else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
