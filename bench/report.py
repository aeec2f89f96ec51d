#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the results of a benchmark run and prints one table: each figure, its
goal and how it stands against it, then one closing line.

Usage: report.py [--press-json FILE] [--press-counts DIR] [--window FILE]
                 [--startup FILE] [--windows FILE] [--web FILE]

Each option names the output of one measurement; each is read by its own
function below, which returns the table's rows for it. To add a measurement,
write such a function and list it in SOURCES.

Exit status: 0 when every figure could be read, whether or not its goal was
met (a missed goal shows as "NO"); 2 when a measurement is missing or cannot
be read."""
import argparse
import glob
import json
import os
import re
import statistics
import sys
from dataclasses import dataclass

PRESS_YEARS = ("1", "6", "7", "100", "0")
PRESS_GOAL = 1.15


class MeasurementError(Exception):
    """A measurement that was not made or whose output cannot be read."""


@dataclass
class Row:
    figure: str
    measured: str
    goal: str
    ratio: float
    limit: float
    # Times beside a figure of record that is not a time: they depend on the
    # machine and its load.
    times: str = ""

    @property
    def met(self):
        return self.ratio <= self.limit


def spread(values, unit, scale=1.0, digits=2):
    """Median with min and max: "6.19 us [5.98-6.50]"."""
    values = [v * scale for v in values]
    return (f"{statistics.median(values):.{digits}f} {unit} "
            f"[{min(values):.{digits}f}-{max(values):.{digits}f}]")


def read_json(path):
    try:
        with open(path) as file:
            return json.load(file)
    except (OSError, ValueError) as error:
        raise MeasurementError(f"{path}: {error}") from error


def repetitions(press_json, name):
    """The times of every repetition of one benchmark, in its own unit."""
    times = [entry["real_time"] for entry in press_json["benchmarks"]
             if entry.get("run_type") == "iteration" and entry["run_name"] == name]
    if not times:
        raise MeasurementError(f"press benchmark {name} is missing")
    return times


def instruction_counts(directory):
    """Instructions per press from the callgrind dumps of press_count, keyed
    by (kind, year text). Each dump is named "KIND year_YEAR PRESSES" in its
    description line and holds the instructions of exactly those presses."""
    counts = {}
    for path in glob.glob(os.path.join(directory, "*")):
        with open(path, errors="replace") as file:
            text = file.read()
        name = re.search(r"^desc: Trigger: Client Request: (\w+) year_(\d+) (\d+)$", text, re.M)
        total = re.search(r"^totals: (\d+)$", text, re.M)
        if name and total:
            kind, year, presses = name.group(1), name.group(2), int(name.group(3))
            counts[(kind, year)] = int(total.group(1)) / presses
    return counts


def press_rows(press_json_path, counts_dir):
    """The press against its floor: instructions (the figure of record) and,
    beside them, the times of the same presses."""
    press_json = read_json(press_json_path)
    counts = instruction_counts(counts_dir)
    rows = []
    for year in PRESS_YEARS:
        for kind in ("press", "floor"):
            if (kind, year) not in counts:
                raise MeasurementError(f'no instruction count for {kind}, year "{year}" in {counts_dir}')
        press, floor = counts[("press", year)], counts[("floor", year)]
        press_times = repetitions(press_json, f"press/year_{year}")
        floor_times = repetitions(press_json, f"floor/year_{year}")
        time_ratio = statistics.median(press_times) / statistics.median(floor_times)
        rows.append(Row(
            f'press, year "{year}"',
            f"{press:,.0f} instr (floor {floor:,.0f})",
            f"<= {PRESS_GOAL} x floor", press / floor, PRESS_GOAL,
            f"{spread(press_times, 'us', 1e-3)} (floor {spread(floor_times, 'us', 1e-3)}), "
            f"{time_ratio:.3f} x"))
    return rows


def long_amount_rows(press_json_path):
    """Presses with a 1 MiB amount, and how their cost grows with its length."""
    press_json = read_json(press_json_path)
    rows = []
    for kind in ("number", "not_a_number"):
        times = repetitions(press_json, f"longAmount/{kind}/1048576")
        big_o = next((entry.get("big_o", "?") for entry in press_json["benchmarks"]
                      if entry.get("aggregate_name") == "BigO" and entry["run_name"] == f"longAmount/{kind}"), "?")
        time = statistics.median(times)
        rows.append(Row(f"press, 1 MiB amount ({kind.replace('_', ' ')}), cost grows as O({big_o})",
                        f"{time:.1f} ms", "< 200 ms", time / 200, 1.0))
    return rows


def window_rows(window_txt):
    """Click on Calculate to the output box painted, in the real window."""
    try:
        with open(window_txt) as file:
            median, p90 = (float(x) for x in file.read().split())
    except (OSError, ValueError) as error:
        raise MeasurementError(f"{window_txt}: {error}") from error
    return [Row("click to painted line, window", f"{median:.3f} ms (90%: {p90:.3f} ms)", "< 1 ms", median / 1, 1.0)]


def startup_rows(startup_txt):
    """Start-up and memory of Quomira100 against the bare Qt window, from
    interleaved runs: median [min-max] of each."""
    runs = {"quomira": [], "minimal": []}
    try:
        with open(startup_txt) as file:
            for line in file:
                parts = line.split()
                if len(parts) == 3 and parts[0] in runs:
                    runs[parts[0]].append((float(parts[1]), int(parts[2])))
    except (OSError, ValueError) as error:
        raise MeasurementError(f"{startup_txt}: {error}") from error
    for program, results in runs.items():
        if not results:
            raise MeasurementError(f"{startup_txt}: no start-up run of {program} was measured")
    own_times = [t for t, _ in runs["quomira"]]
    bare_times = [t for t, _ in runs["minimal"]]
    own_rss = [r for _, r in runs["quomira"]]
    bare_rss = [r for _, r in runs["minimal"]]
    count = min(len(own_times), len(bare_times))
    return [
        Row(f"start to window mapped ({count} runs)",
            f"{spread(own_times, 'ms', digits=1)} (bare Qt {spread(bare_times, 'ms', digits=1)})",
            "<= 1.15 x bare", statistics.median(own_times) / statistics.median(bare_times), 1.15),
        Row("resident memory after 1 s",
            f"{spread(own_rss, 'MiB', 1 / 1024, 1)} (bare Qt {spread(bare_rss, 'MiB', 1 / 1024, 1)})",
            "<= 1.05 x bare", statistics.median(own_rss) / statistics.median(bare_rss), 1.05),
    ]


# The budget for each Windows executable, stripped as released.
WINDOWS_SIZE_BUDGET_MIB = 2.0


def windows_rows(windows_txt):
    """The Windows build under Wine (bench/wine_startup): start to window
    mapped against the bare Win32 window, from interleaved runs, and the size
    of each executable."""
    runs = {"quomira100": [], "bare": []}
    sizes = {}
    try:
        with open(windows_txt) as file:
            for line in file:
                parts = line.split()
                if len(parts) == 2 and parts[0] in runs:
                    runs[parts[0]].append(float(parts[1]))
                elif len(parts) == 3 and parts[0] == "size":
                    sizes[parts[1]] = int(parts[2])
    except (OSError, ValueError) as error:
        raise MeasurementError(f"{windows_txt}: {error}") from error
    for program, times in runs.items():
        if not times:
            raise MeasurementError(f"{windows_txt}: no start under Wine of {program} was measured")
    if not sizes:
        raise MeasurementError(f"{windows_txt}: no executable size")
    own, bare = runs["quomira100"], runs["bare"]
    rows = [Row(f"Windows: start to window mapped under Wine ({min(len(own), len(bare))} runs)",
                f"{spread(own, 'ms', digits=1)} (bare Win32 {spread(bare, 'ms', digits=1)})",
                "<= 1.15 x bare", statistics.median(own) / statistics.median(bare), 1.15)]
    for name, size in sizes.items():
        mib = size / (1024 * 1024)
        rows.append(Row(f"Windows: size of {name}", f"{mib:.2f} MiB",
                        f"<= {WINDOWS_SIZE_BUDGET_MIB} MiB", mib / WINDOWS_SIZE_BUDGET_MIB, 1.0))
    return rows


# The web page's budgets: its scripts and module, compressed as a static
# host serves them; its first paint and its start against a bare page; a
# press; Lighthouse's Performance and largest paint with its mobile settings
# (slowed CPU and network, simulated) and its desktop ones.
WEB_GZIP_BUDGET_KB = 150
WEB_PAINT_GOAL = 1.1
WEB_START_GOAL = 2.0
WEB_PRESS_GOAL_MS = 1.0
WEB_LIGHTHOUSE_GOAL = 100
WEB_LCP_GOAL_MS = 1000


def web_rows(web_txt):
    """The page in Chromium (bench/web/web_bench.py): the size of each script
    and module under gzip, navigation start to the first contentful paint and
    to the form ready against a bare page with the same controls from
    interleaved runs, a press, and Lighthouse."""
    sizes, presses, lighthouse = {}, {}, {}
    runs = {"paint": {"page": [], "bare": []}, "start": {"page": [], "bare": []}}
    try:
        with open(web_txt) as file:
            for line in file:
                parts = line.split()
                if len(parts) == 4 and parts[0] == "size":
                    sizes[parts[1]] = (int(parts[2]), int(parts[3]))
                elif len(parts) == 3 and parts[0] in runs and parts[1] in runs[parts[0]]:
                    runs[parts[0]][parts[1]].append(float(parts[2]))
                elif len(parts) == 3 and parts[0] == "press":
                    presses[parts[1]] = float(parts[2])
                elif len(parts) == 4 and parts[0] == "lighthouse":
                    lighthouse[(parts[1], parts[2])] = float(parts[3])
    except (OSError, ValueError) as error:
        raise MeasurementError(f"{web_txt}: {error}") from error
    wanted = [("mobile", "performance"), ("mobile", "lcp"), ("desktop", "performance")]
    if (not sizes or not presses or not all(r for kind in runs.values() for r in kind.values())
            or not all(key in lighthouse for key in wanted)):
        raise MeasurementError(f"{web_txt}: a size, the paint or start of both pages, a press "
                               "or Lighthouse's figures are missing")
    rows = []
    # A visit loads the module in one of its two forms: streamed from
    # quomira100.wasm over http(s), or carried by quomira100.wasm.js from
    # file://; the larger one counts.
    forms = [name for name in ("quomira100.wasm", "quomira100.wasm.js") if name in sizes]
    loaded = [name for name in sizes if name not in forms]
    if forms:
        loaded.append(max(forms, key=lambda name: sizes[name][1]))
    total = sum(sizes[name][1] for name in loaded) / 1000
    parts = ", ".join(f"{name} {gzipped / 1000:.1f} KB ({raw / 1000:.1f} KB raw)"
                      + ("" if name in loaded else ", not loaded with the other")
                      for name, (raw, gzipped) in sizes.items())
    rows.append(Row("web: what a visit loads, under gzip", f"{total:.1f} KB: {parts}",
                    f"<= {WEB_GZIP_BUDGET_KB} KB", total / WEB_GZIP_BUDGET_KB, 1.0))
    for kind, figure, goal in (("paint", "navigation to first contentful paint", WEB_PAINT_GOAL),
                               ("start", "navigation to form ready", WEB_START_GOAL)):
        own, bare = runs[kind]["page"], runs[kind]["bare"]
        rows.append(Row(f"web: {figure} ({min(len(own), len(bare))} runs)",
                        f"{spread(own, 'ms', digits=1)} (bare page {spread(bare, 'ms', digits=1)})",
                        f"<= {goal} x bare", statistics.median(own) / statistics.median(bare), goal))
    for year, ms in presses.items():
        rows.append(Row(f'web: press to printed line, year "{year}"', f"{ms * 1000:.0f} us",
                        f"< {WEB_PRESS_GOAL_MS:g} ms", ms / WEB_PRESS_GOAL_MS, 1.0))
    for preset in ("mobile", "desktop"):
        score = lighthouse[(preset, "performance")]
        rows.append(Row(f"web: Lighthouse {preset} Performance", f"{score:.0f}",
                        f"{WEB_LIGHTHOUSE_GOAL}", WEB_LIGHTHOUSE_GOAL / max(score, 1), 1.0))
    lcp = lighthouse[("mobile", "lcp")]
    # Under the goal, not at it: a ratio of 1 is a miss.
    rows.append(Row("web: Lighthouse mobile largest contentful paint (simulated)", f"{lcp:.0f} ms",
                    f"< {WEB_LCP_GOAL_MS} ms", lcp / WEB_LCP_GOAL_MS, 1.0 - 1e-9))
    return rows


# Each measurement: the options that name its output, and the function that
# turns them into rows. A measurement whose options are not given is left out.
SOURCES = (
    (("press_json", "press_counts"), press_rows),
    (("press_json",), long_amount_rows),
    (("window",), window_rows),
    (("startup",), startup_rows),
    (("windows",), windows_rows),
    (("web",), web_rows),
)


def print_table(rows):
    width = max(len(r.figure) for r in rows)
    measured = max(len(r.measured) for r in rows)
    goal = max(len(r.goal) for r in rows)
    print(f"{'figure':<{width}}  {'measured':<{measured}}  {'goal':<{goal}}  {'ratio':>6}  met  "
          "time: median [min-max]")
    for r in rows:
        print(f"{r.figure:<{width}}  {r.measured:<{measured}}  {r.goal:<{goal}}  {r.ratio:6.3f}  "
              f"{'yes' if r.met else 'NO ':<3}  {r.times}".rstrip())
    missed = [r for r in rows if not r.met]
    if missed:
        print("Goals missed: " + "; ".join(f"{r.figure} at {r.ratio:.3f} ({r.goal})" for r in missed))
    else:
        print(f"All {len(rows)} goals met.")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--press-json", help="Google Benchmark JSON output of press_bench")
    parser.add_argument("--press-counts", help="folder of press_count's callgrind dumps")
    parser.add_argument("--window", help="output of window_press")
    parser.add_argument("--startup", help="output of bench/startup")
    parser.add_argument("--windows", help="output of bench/wine_startup")
    parser.add_argument("--web", help="output of bench/web/web_bench.py")
    options = vars(parser.parse_args(argv))
    rows = []
    try:
        for names, source in SOURCES:
            if all(options[name] for name in names):
                rows += source(*(options[name] for name in names))
    except MeasurementError as error:
        print(f"report.py: a measurement could not be made: {error}", file=sys.stderr)
        return 2
    if not rows:
        parser.error("no measurement given")
    print_table(rows)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
