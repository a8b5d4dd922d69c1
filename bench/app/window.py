#!/usr/bin/env python3
"""The main window's start as whole processes, against bare Qt windows, in interleaved pairs.

  bench/app/window.py BUILD_DIR [RUNS]

`zelkor` (which execs zelkor-editor) runs from its start to the main window's first paint
(ZELKOR_EXIT_AT_FIRST_PAINT), against two bare Qt programs that quit at their first paint:
bench_bare_window, the same widgets and pictures in Qt's own widgets (bench_window_widgets writes
them from the window first), and bench_bare_widgets, one empty 566 x 409 QWidget. Under an Xvfb
of its own, on a free display, with no window manager: goals for zelkor: wall time at most 1.12 x
the same widgets' (the median of the pairs' ratios), CPU time at most 1.5 x and peak memory of the
process at most 1.3 x the empty window's (medians). The same on the offscreen platform is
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


def compare(bin_dir, env, runs, cwd, bare_name, bare_args=()):
    bench_run = os.path.join(bin_dir, "bench_run")
    ours = [os.path.join(bin_dir, "zelkor")]
    bare = [os.path.join(bin_dir, bare_name), *bare_args]
    mine, theirs, ratios = interleaved(runs, 3, lambda: run_once(bench_run, ours, env, cwd),
                                       lambda: run_once(bench_run, bare, env, cwd))
    return {
        "wall": (median(mine.wall), median(theirs.wall), median(ratios)),
        "CPU": (median(mine.cpu), median(theirs.cpu), median(mine.cpu) / median(theirs.cpu)),
        "peak": (median(mine.peak), median(theirs.peak), median(mine.peak) / median(theirs.peak)),
    }


def show(platform, bare, figures, goals):
    held = True
    for what, (ours, theirs, ratio) in figures.items():
        unit = "MiB" if what == "peak" else "ms"
        line = f"{platform}, {what}: zelkor {ours:.1f} {unit} vs {bare} {theirs:.1f} {unit} = {ratio:.2f} x"
        if what in goals:
            line += f" (goal at most {goals[what]} x) {verdict(ratio, goals[what])}"
            held &= ratio <= goals[what]
        print(line)
    return held


def both(bin_dir, env, runs, folder, platform, wall_goal, empty_goals):
    """zelkor against the same widgets (its wall goal) and against the empty window (the rest)."""
    widgets = os.path.join(folder, f"widgets-{platform}")
    subprocess.run([os.path.join(bin_dir, "bench_window_widgets"), widgets], env=env, cwd=folder, check=True)
    same = compare(bin_dir, env, runs, folder, "bench_bare_window", [widgets])
    held = show(platform, "the same widgets", same, {"wall": wall_goal} if wall_goal else {})
    empty = compare(bin_dir, env, runs, folder, "bench_bare_widgets")
    return show(platform, "the empty window", empty, empty_goals) and held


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
            held = both(bin_dir, dict(base, QT_QPA_PLATFORM="xcb", DISPLAY=display), runs, folder, "Xvfb",
                        1.12, {"CPU": 1.5, "peak": 1.3})
        finally:
            server.terminate()
            server.wait()
        both(bin_dir, dict(base, QT_QPA_PLATFORM="offscreen"), runs, folder, "offscreen", None, {})
    if not held:
        sys.exit(1)


if __name__ == "__main__":
    main()
