#!/usr/bin/env python3
"""`zelkor check` of the example menu among many other files, against the same menu alone, as
whole processes in interleaved pairs.

  bench/app/check.py BUILD_DIR [RUNS] [--dir FOLDER]

Each case is the example menu (its pictures and pages, nothing missing) with 1,000, 10,000 and
100,000 other files beside it, against the example alone in a folder of its own: the median of
the pairs' wall ratios at most 1.3 x, whatever the folder's size. The spread printed is that of
the ratios (first to ninth decile); peak memory is that of the measured process alone.
Exits 1 when a goal is missed.
"""
import os
import shutil
import statistics
import sys
import tempfile

from measure import CommandBench, file_system, interleaved, median, run_once, verdict

GOAL = 1.3


def spread(values):
    deciles = statistics.quantiles(values, n=10)
    return f"{deciles[0]:.2f}-{deciles[-1]:.2f} x"


def main():
    bench = CommandBench(__doc__)
    bench_run, zelkor, example, env = bench.bench_run, bench.zelkor, bench.example, bench.env
    runs, warmups = bench.runs, bench.warmups

    into = bench.into
    held = []
    with tempfile.TemporaryDirectory(dir=into, prefix="bench-check-") as root:
        print(f"folders on {file_system(root)}, in {root}; {runs} pairs each", flush=True)
        alone = os.path.join(root, "alone")
        shutil.copytree(example, alone)

        def check(cwd):
            return lambda: run_once(bench_run, [zelkor, "check", "menu.zlk"], env, cwd)

        for count in (1000, 10000, 100000):
            crowded = os.path.join(root, f"crowded-{count}")
            shutil.copytree(example, crowded)
            for k in range(count):
                open(os.path.join(crowded, f"file{k:06}.txt"), "wb").close()
            mine, theirs, ratios = interleaved(runs, warmups, check(crowded), check(alone))
            ratio = median(ratios)
            print(f"zelkor check among {count:,} files: {median(mine.wall):.2f} ms vs alone "
                  f"{median(theirs.wall):.2f} ms = {ratio:.2f} x (spread {spread(ratios)}; goal at most "
                  f"{GOAL} x) {verdict(ratio, GOAL)}; peak {median(mine.peak):.1f} MiB vs "
                  f"{median(theirs.peak):.1f} MiB", flush=True)
            held.append(ratio <= GOAL)
            shutil.rmtree(crowded)
    if not all(held):
        sys.exit(1)


if __name__ == "__main__":
    main()
