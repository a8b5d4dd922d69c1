#!/usr/bin/env python3
"""`zelkor generate` as whole processes, each case against its baseline, in interleaved pairs.

  bench/app/generate.py BUILD_DIR [RUNS] [--dir FOLDER]

The pages are written into a fresh folder inside FOLDER (default: BUILD_DIR, so on the disk a
user's pages land on, not a RAM disk); the file system is printed first.

1. the example menu (4 buttons), pages written, against a bare QCoreApplication that starts and
   exits (bench_bare_core): median of the pairs' ratios at most 1.25 x;
2. 51 buttons in four frames, against the same: at most 1.4 x; the modern page of them
   (--modern): at most 1.3 x;
3. a run that refuses, as index.htm exists and --force is not given: at most 1.1 x;
4. the index.htm check: the example written without --force into a folder of 20,000 other files,
   against the same in an empty folder: at most 1.2 x.
Peak memory is that of the measured process alone (bench_run), beside the baseline's.
Exits 1 when a goal is missed.
"""
import os
import shutil
import sys
import tempfile

from measure import CommandBench, file_system, interleaved, median, run_once, verdict


def write_scheme(path, buttons=51):
    lines = ['"paper.gif","#FFC080"', "0", "0", "0", "1"]
    for k in range(buttons):
        lines += [f'"Button {k}"', f'"b{k}.gif"', f'"b{k}-over.gif"', f'"b{k}-down.gif"',
                  f'"b{k}-light.gif"', f'"page{k}.htm"', f'"Go to page {k}"', '"120"', '"30"']
    with open(path, "wb") as out:
        out.write(("\r\n".join(lines) + "\r\n").encode())


def report(name, baseline, goal, mine, theirs, ratios):
    ratio = median(ratios)
    print(f"{name}: {median(mine.wall):.2f} ms vs {baseline} {median(theirs.wall):.2f} ms = {ratio:.2f} x "
          f"(goal at most {goal} x) {verdict(ratio, goal)}; "
          f"peak {median(mine.peak):.1f} MiB vs {median(theirs.peak):.1f} MiB")
    return ratio <= goal


def main():
    bench = CommandBench(__doc__)
    bench_run, zelkor, example, env = bench.bench_run, bench.zelkor, bench.example, bench.env
    runs, warmups = bench.runs, bench.warmups
    bare = [os.path.join(bench.bin_dir, "bench_bare_core")]

    into = bench.into
    with tempfile.TemporaryDirectory(dir=into, prefix="bench-generate-") as root:
        print(f"pages written on {file_system(root)}, in {root}; {runs} pairs each", flush=True)
        menu = os.path.join(root, "menu")
        shutil.copytree(example, menu)
        large = os.path.join(root, "large")
        os.mkdir(large)
        write_scheme(os.path.join(large, "menu.zlk"))
        refusing = os.path.join(root, "refusing")
        shutil.copytree(example, refusing)
        open(os.path.join(refusing, "index.htm"), "wb").close()
        crowded = os.path.join(root, "crowded")
        empty = os.path.join(root, "empty")
        for folder in (crowded, empty):
            os.mkdir(folder)
            shutil.copy(os.path.join(example, "menu.zlk"), folder)
        for k in range(20000):
            open(os.path.join(crowded, f"file{k:05}.txt"), "wb").close()

        def measure(command, cwd, status=0):
            return lambda: run_once(bench_run, command, env, cwd, status)

        def fresh(cwd):
            # Without --force the run writes only where no index.htm is.
            def run():
                figures = run_once(bench_run, [zelkor, "generate", "menu.zlk"], env, cwd)
                os.remove(os.path.join(cwd, "index.htm"))
                return figures
            return run

        held = [
            report("zelkor generate, the example", "bare QCoreApplication", 1.25,
                   *interleaved(runs, warmups, measure([zelkor, "generate", "--force", "menu.zlk"], menu),
                                measure(bare, menu))),
            report("zelkor generate, 51 buttons, four frames", "bare QCoreApplication", 1.4,
                   *interleaved(runs, warmups,
                                measure([zelkor, "generate", "--force", "--frames", "4", "menu.zlk"], large),
                                measure(bare, large))),
            report("zelkor generate --modern, 51 buttons, four frames", "bare QCoreApplication", 1.3,
                   *interleaved(runs, warmups,
                                measure([zelkor, "generate", "--force", "--modern", "--frames", "4", "menu.zlk"],
                                        large),
                                measure(bare, large))),
            report("zelkor generate that refuses (index.htm exists)", "bare QCoreApplication", 1.1,
                   *interleaved(runs, warmups, measure([zelkor, "generate", "menu.zlk"], refusing, 1),
                                measure(bare, refusing))),
            report("zelkor generate without --force among 20,000 files", "in an empty folder", 1.2,
                   *interleaved(runs, warmups, fresh(crowded), fresh(empty))),
        ]
    if not all(held):
        sys.exit(1)


if __name__ == "__main__":
    main()
