"""What the start-up benchmarks share: whole processes run through bench_run, in interleaved pairs."""
import argparse
import os
import statistics
import subprocess
import sys


class Runs:
    """Wall and CPU times (ms) and peaks (MiB) of one program's runs."""

    def __init__(self):
        self.wall, self.cpu, self.peak = [], [], []

    def add(self, wall_us, cpu_us, peak_kib):
        self.wall.append(wall_us / 1000)
        self.cpu.append(cpu_us / 1000)
        self.peak.append(peak_kib / 1024)


def run_once(bench_run, command, env, cwd, status=0):
    """Runs command once through bench_run and returns (wall µs, CPU µs, peak KiB)."""
    # A run that is meant to fail says why on stderr, every time.
    result = subprocess.run([bench_run] + command, env=env, cwd=cwd, stdout=subprocess.PIPE, text=True,
                            stderr=subprocess.DEVNULL if status else None)
    fields = result.stdout.split()
    if result.returncode != 0 or len(fields) != 4:
        sys.exit(f"{' '.join(command)}: could not be measured")
    if int(fields[3]) != status:
        sys.exit(f"{' '.join(command)}: ended with status {fields[3]}, not {status}")
    return int(fields[0]), int(fields[1]), int(fields[2])


def interleaved(runs, warmups, ours, bare):
    """Runs ours() and bare() in pairs, the order swapped every pair so that neither always goes
    first; each returns (wall µs, CPU µs, peak KiB). Returns both Runs and the pairs' wall ratios."""
    for _ in range(warmups):
        ours()
        bare()
    mine, theirs, ratios = Runs(), Runs(), []
    for pair in range(runs):
        if pair % 2 == 0:
            a = ours()
            b = bare()
        else:
            b = bare()
            a = ours()
        mine.add(*a)
        theirs.add(*b)
        ratios.append(a[0] / b[0])
    return mine, theirs, ratios


def median(values):
    return statistics.median(values)


def verdict(figure, goal):
    return "ok" if figure <= goal else "MISSED"


def file_system(folder):
    """'ext4 (/dev/sda2 on /home)' for the file system that holds folder."""
    device = os.stat(folder).st_dev
    wanted = f"{os.major(device)}:{os.minor(device)}"
    with open("/proc/self/mountinfo") as mounts:
        for line in mounts:
            before, after = line.split(" - ", 1)
            fields = before.split()
            if fields[2] == wanted:
                kind, source = after.split()[:2]
                return f"{kind} ({source} on {fields[4]})"
    return "unknown"


class CommandBench:
    """What a benchmark of the command line takes: BUILD_DIR [RUNS] [--dir FOLDER], and the
    programs and environment it runs them with."""

    def __init__(self, usage):
        parser = argparse.ArgumentParser(usage=usage)
        parser.add_argument("build")
        parser.add_argument("runs", nargs="?", type=int, default=41)
        parser.add_argument("--dir")
        options = parser.parse_args()
        build = os.path.abspath(options.build)
        self.bin_dir = os.path.join(build, "bin")
        self.bench_run = os.path.join(self.bin_dir, "bench_run")
        self.zelkor = os.path.join(self.bin_dir, "zelkor")
        self.example = os.path.join(build, "examples", "menu")
        self.env = dict(os.environ)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.runs, self.warmups = options.runs, 3
        # Where the folders go: the disk a user's pages land on, not a RAM disk.
        self.into = os.path.abspath(options.dir or options.build)
