#!/usr/bin/env python3
"""The Pong window's load: ticks a second and CPU, under Xvfb.

  bench/pong/window_load.py BUILD_DIR [SECONDS]

Runs bench_pong_window under xvfb-run for SECONDS (default 10) after a second's warm-up.
Goals: about 60 ticks a second, and the window's process under 5% of one core. The X server's
own share (drawing the repainted parts) is reported beside it.
"""
import os
import subprocess
import tempfile
import sys

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def descendants(root):
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    fields = stat.read().rsplit(")", 1)[1].split()
                children.setdefault(int(fields[1]), []).append(int(entry))
            except OSError:
                pass
    found, waiting = [], [root]
    while waiting:
        pid = waiting.pop()
        found.append(pid)
        waiting += children.get(pid, [])
    return found


def x_server_cpu(root):
    for pid in descendants(root):
        try:
            with open(f"/proc/{pid}/stat") as stat:
                text = stat.read()
        except OSError:
            continue
        if "(Xvfb)" in text:
            fields = text.rsplit(")", 1)[1].split()
            return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS
    return None


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    program = os.path.join(os.path.abspath(sys.argv[1]), "bin", "bench_pong_window")
    seconds = sys.argv[2] if len(sys.argv) > 2 else "10"
    env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    env.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp())
    process = subprocess.Popen(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", program, seconds],
                               stdout=subprocess.PIPE, text=True, env=env)
    x_start = x_end = None
    report = None
    for line in process.stdout:
        if line.startswith("measuring"):
            x_start = x_server_cpu(process.pid)
        elif line.startswith("ticks="):
            x_end = x_server_cpu(process.pid)
            report = dict(field.split("=") for field in line.split())
    if process.wait() != 0 or report is None:
        sys.exit("bench_pong_window failed")

    elapsed = float(report["seconds"])
    rate = int(report["ticks"]) / elapsed
    share = 100 * float(report["cpu"]) / elapsed
    print(f"Pong window {report['frame']} px under Xvfb, {elapsed:.1f} s: {rate:.1f} ticks/s "
          f"(goal about 60), {share:.2f}% of one core (goal under 5%)")
    if x_start is not None and x_end is not None:
        print(f"X server meanwhile: {100 * (x_end - x_start) / elapsed:.2f}% of one core")
    if rate < 57 or share >= 5:
        sys.exit(1)


if __name__ == "__main__":
    main()
