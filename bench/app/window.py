#!/usr/bin/env python3
"""The main window's start as whole processes, against a bare Qt window, in interleaved pairs.

  bench/app/window.py BUILD_DIR [RUNS]

`zelkor` (which loads the editor module) runs from its start to the main window's first paint
(ZELKOR_EXIT_AT_FIRST_PAINT), against bench_bare_widgets, one empty 566 x 409 QWidget that quits
at its first paint. Under an Xvfb of its own, on a free display, with no window manager:
goals for zelkor: wall time at most 1.15 x (the median of the pairs' ratios), CPU time at most
1.5 x, peak memory of the process at most 1.3 x (medians). The same on the offscreen platform is
reported beside them. Exits 1 when a goal is missed.
"""
import os
import subprocess
import sys
import tempfile

from measure import interleaved, median, run_once, verdict


def start_xvfb():
    """An Xvfb on a display it picks itself; returns (process, ':N')."""
    reading, writing = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(writing), "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp"], pass_fds=(writing,), stderr=subprocess.DEVNULL)
    os.close(writing)
    with os.fdopen(reading) as answer:
        number = answer.readline().strip()
    if not number:
        server.kill()
        sys.exit("Xvfb did not start")
    return server, f":{number}"


def compare(bin_dir, env, runs, cwd):
    bench_run = os.path.join(bin_dir, "bench_run")
    ours = [os.path.join(bin_dir, "zelkor")]
    bare = [os.path.join(bin_dir, "bench_bare_widgets")]
    mine, theirs, ratios = interleaved(runs, 3, lambda: run_once(bench_run, ours, env, cwd),
                                       lambda: run_once(bench_run, bare, env, cwd))
    return {
        "wall": (median(mine.wall), median(theirs.wall), median(ratios)),
        "CPU": (median(mine.cpu), median(theirs.cpu), median(mine.cpu) / median(theirs.cpu)),
        "peak": (median(mine.peak), median(theirs.peak), median(mine.peak) / median(theirs.peak)),
    }


def show(platform, figures, goals):
    held = True
    for what, (ours, bare, ratio) in figures.items():
        unit = "MiB" if what == "peak" else "ms"
        line = f"{platform}, {what}: zelkor {ours:.1f} {unit} vs bare window {bare:.1f} {unit} = {ratio:.2f} x"
        if what in goals:
            line += f" (goal at most {goals[what]} x) {verdict(ratio, goals[what])}"
            held &= ratio <= goals[what]
        print(line)
    return held


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    bin_dir = os.path.join(os.path.abspath(sys.argv[1]), "bin")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 41
    with tempfile.TemporaryDirectory() as folder:
        runtime = os.path.join(folder, "runtime")
        os.mkdir(runtime, 0o700)
        base = dict(os.environ, ZELKOR_EXIT_AT_FIRST_PAINT="1", XDG_RUNTIME_DIR=runtime)
        server, display = start_xvfb()
        try:
            print(f"{runs} pairs each; Xvfb on {display}", flush=True)
            xvfb = compare(bin_dir, dict(base, QT_QPA_PLATFORM="xcb", DISPLAY=display), runs, folder)
        finally:
            server.terminate()
            server.wait()
        held = show("Xvfb", xvfb, {"wall": 1.15, "CPU": 1.5, "peak": 1.3})
        show("offscreen", compare(bin_dir, dict(base, QT_QPA_PLATFORM="offscreen"), runs, folder), {})
    if not held:
        sys.exit(1)


if __name__ == "__main__":
    main()
