#!/usr/bin/env python3
"""Memory during a screen pick: runs bench_colour_pick_memory on a 1920 x 1080 Xvfb screen.

Goal: the pick holds at most one 32-bit screen image over idle, plus 10%. The check is on the
program's own memory (RssAnon). The cover window's display buffer, shared memory that the X
server paints the window from (RssShmem), is printed beside it: every full-screen window has one.

usage: pick_memory.py [path/to/bench_colour_pick_memory]   (default: ./bin/ of the build folder)"""
import os
import subprocess
import sys
import tempfile

program = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.getcwd(), "bin", "bench_colour_pick_memory")
with tempfile.TemporaryDirectory() as runtime:
    os.chmod(runtime, 0o700)
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
    run = subprocess.run(["xvfb-run", "-a", "--server-args=-screen 0 1920x1080x24", program],
                         env=environment, capture_output=True, text=True, timeout=120)
report = dict(line.split(" ", 1) for line in run.stdout.splitlines() if " " in line)
if run.returncode != 0 or "pick_RssAnon" not in report:
    sys.exit(f"the pick did not run:\n{run.stdout}{run.stderr}")


def over_idle(kind):
    return int(report[f"pick_{kind}"]) - int(report[f"idle_{kind}"])


image = int(report["image_kib"])
budget = image * 1.1
own, display = over_idle("RssAnon"), over_idle("RssShmem")
print(f"screen {report['screen']}, one 32-bit image {image} KiB, budget {budget:.0f} KiB over idle")
print(f"the program's own memory during the pick: {own} KiB over idle")
print(f"the cover window's display buffer (shared with the X server): {display} KiB over idle")
print(f"resident in all: {own + display} KiB over idle; peak {over_idle('VmHWM')} KiB over the idle peak")
sys.exit(0 if own <= budget else 1)
