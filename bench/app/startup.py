#!/usr/bin/env python3
"""Start-up benchmarks of the whole program, each side by side with a bare Qt program.

  bench/app/startup.py BUILD_DIR [RUNS]

1. `zelkor generate` of a 51-button scheme against a QCoreApplication that starts and exits
   (goal: median at most 1.5 x).
2. `zelkor` from start to the main window's first paint and exit, on the offscreen platform,
   against a Qt Widgets program that shows one empty window (goal: median time and peak memory
   at most 1.5 x).
Runs alternate between the two programs so that both see the same machine.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def write_scheme(path, buttons=51):
    lines = ['"paper.gif","#FFC080"', "0", "0", "0", "1"]
    for k in range(buttons):
        lines += [f'"Button {k}"', f'"b{k}.gif"', f'"b{k}-over.gif"', f'"b{k}-down.gif"',
                  f'"b{k}-light.gif"', f'"page{k}.htm"', f'"Go to page {k}"', '"120"', '"30"']
    with open(path, "wb") as out:
        out.write(("\r\n".join(lines) + "\r\n").encode())


def run_once(command, env, cwd):
    start = time.perf_counter()
    process = subprocess.Popen(command, env=env, cwd=cwd, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{command[0]} failed with status {status}")
    return elapsed, usage.ru_maxrss  # KiB on Linux


def compare(name, ours, bare, runs, env, cwd):
    ours_times, bare_times, ours_peaks, bare_peaks = [], [], [], []
    for _ in range(runs):
        t, m = run_once(ours, env, cwd)
        ours_times.append(t)
        ours_peaks.append(m)
        t, m = run_once(bare, env, cwd)
        bare_times.append(t)
        bare_peaks.append(m)
    ours_t, bare_t = statistics.median(ours_times), statistics.median(bare_times)
    ours_m, bare_m = max(ours_peaks), max(bare_peaks)
    print(f"{name}: median {ours_t * 1000:.1f} ms vs bare {bare_t * 1000:.1f} ms "
          f"= {ours_t / bare_t:.2f} x; peak {ours_m / 1024:.1f} MiB vs {bare_m / 1024:.1f} MiB "
          f"= {ours_m / bare_m:.2f} x")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    bin_dir = os.path.join(os.path.abspath(sys.argv[1]), "bin")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", ZELKOR_EXIT_AT_FIRST_PAINT="1")
    env.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp())
    with tempfile.TemporaryDirectory() as folder:
        scheme = os.path.join(folder, "menu.zlk")
        write_scheme(scheme)
        compare("zelkor generate, 51 buttons, four frames",
                [os.path.join(bin_dir, "zelkor"), "generate", "--force", "--frames", "4", scheme],
                [os.path.join(bin_dir, "bench_bare_core")], runs, env, folder)
        compare("zelkor to first paint",
                [os.path.join(bin_dir, "zelkor")],
                [os.path.join(bin_dir, "bench_bare_widgets")], runs, env, folder)


if __name__ == "__main__":
    main()
