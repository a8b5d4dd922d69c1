#!/usr/bin/env python3
"""The 408 pictures of a 51-button menu: Zelkor against an ImageMagick script.

  bench/look/imagemagick.py BUILD_DIR [RUNS] [--dir FOLDER]

Zelkor's side is one process, `bench_look_pictures --once`, which draws the menu (rounded
buttons with a border and their labels, four states at 1x and 2x) and lists each picture. The
script's side is what a user would write: one `convert` per picture, `-draw roundrectangle` for
the button and `-annotate` for its label, at the same size and colours. Both write into fresh
folders inside FOLDER (default: BUILD_DIR). The wall times' ratio is the median of interleaved
pairs; goal: Zelkor at most 1/20 of the script. Exits 1 when the goal is missed.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def zelkor_run(program, folder):
    start = time.perf_counter()
    listing = subprocess.run([program, "--once", folder], check=True, capture_output=True, text=True).stdout
    return time.perf_counter() - start, listing


def script_run(listing, folder):
    start = time.perf_counter()
    for line in listing.splitlines():
        name, width, height, label, fill, border, text = line.split("\t")
        width, height = int(width), int(height)
        ratio = 2 if "@2x" in name else 1
        radius = 6 * ratio
        subprocess.run(["convert", "-size", f"{width}x{height}", "xc:none",
                        "-fill", fill, "-stroke", border, "-strokewidth", str(ratio),
                        "-draw", f"roundrectangle 0,0 {width - 1},{height - 1 - ratio} {radius},{radius}",
                        "-stroke", "none", "-fill", text, "-font", FONT, "-pointsize", str(14 * ratio * 0.75),
                        "-gravity", "center", "-annotate", "+0+0", label,
                        os.path.join(folder, name)], check=True)
    return time.perf_counter() - start


def median(values):
    ordered = sorted(values)
    return ordered[len(ordered) // 2]


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("build")
    parser.add_argument("runs", nargs="?", type=int, default=5)
    parser.add_argument("--dir")
    options = parser.parse_args()
    if not shutil.which("convert"):
        sys.exit("ImageMagick's convert is missing: scripts/install-deps.sh --test")
    program = os.path.join(os.path.abspath(options.build), "bin", "bench_look_pictures")
    into = os.path.abspath(options.dir or options.build)
    ratios, mine, theirs = [], [], []
    with tempfile.TemporaryDirectory(dir=into, prefix="bench-look-") as root:
        for turn in range(options.runs):
            zelkor_folder = tempfile.mkdtemp(dir=root)
            script_folder = tempfile.mkdtemp(dir=root)
            # The order swaps every pair, so that a machine that grows busier weighs on both alike.
            if turn % 2 == 0:
                zelkor_time, listing = zelkor_run(program, zelkor_folder)
                script_time = script_run(listing, script_folder)
            else:
                _, listing = zelkor_run(program, tempfile.mkdtemp(dir=root))
                script_time = script_run(listing, script_folder)
                zelkor_time, _ = zelkor_run(program, zelkor_folder)
            mine.append(zelkor_time)
            theirs.append(script_time)
            ratios.append(zelkor_time / script_time)
    ratio = median(ratios)
    print(f"408 pictures: Zelkor {median(mine) * 1000:.0f} ms, ImageMagick script {median(theirs) * 1000:.0f} ms: "
          f"1/{1 / ratio:.0f} (goal: at most 1/20) {'met' if ratio <= 1 / 20 else 'MISSED'}")
    return 0 if ratio <= 1 / 20 else 1


if __name__ == "__main__":
    sys.exit(main())
