#!/usr/bin/env python3
"""Memory of the scheme reader on files of every kind, each against its goal.

  bench/scheme/read_memory.py BUILD_DIR

Runs bench_scheme_read under /usr/bin/time -v on generated files and prints the peak resident
memory beside the goal: reading any file costs at most 3 x the text the reader keeps plus 30 MB.
Exit 1 when a file passes its goal.
"""
import os
import re
import subprocess
import sys
import tempfile

PAGE = b'"bg.gif","#000000"\r\n0\r\n0\r\n0\r\n1\r\n'
MIB = 1024 * 1024


def button(name, value=b"b.gif"):
    return b'"' + name + b'"\r\n' + (b'"' + value + b'"\r\n') * 8


def write_files(folder):
    files = {}

    def put(name, write):
        path = os.path.join(folder, f"{len(files)}.zlk")
        with open(path, "wb") as out:
            write(out)
        files[name] = path

    put("10 MB of line feeds, then a name", lambda out: out.write(PAGE + b"\n" * 10_000_000 + b'"last"\r\n'))
    put("a million buttons", lambda out: [out.write(PAGE)] + [out.write(button(b"B%d" % k)) for k in range(1_000_000)])
    put("51 buttons of 1 MiB names", lambda out: [out.write(PAGE)] +
        [out.write(button(b"x" * MIB)) for _ in range(51)])
    put("a name one character past the limit", lambda out: out.write(PAGE + b'"' + b"x" * (64 * MIB - 10) + b'"\r\n'))

    def sparse(out):
        out.write(PAGE)
        out.truncate(100 << 30)

    put("100 GiB that take no room (NUL bytes)", sparse)
    return files


def peak_kib(program, path):
    run = subprocess.run(["/usr/bin/time", "-v", program, path], capture_output=True, text=True, timeout=600)
    if run.returncode != 0:
        sys.exit(f"{program} failed on {path}:\n{run.stdout}{run.stderr}")
    peak = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", run.stderr).group(1))
    report = dict(line.split(" ", 1) for line in run.stdout.splitlines() if " " in line)
    return peak, report


def main(program_name="bench_scheme_read", write_files=write_files, usage=__doc__):
    if len(sys.argv) != 2:
        sys.exit(usage)
    program = os.path.join(os.path.abspath(sys.argv[1]), "bin", program_name)
    passed = True
    with tempfile.TemporaryDirectory() as folder:
        for name, path in write_files(folder).items():
            peak, report = peak_kib(program, path)
            kept = int(report["kept"])
            goal = (3 * kept + 30_000_000) / 1024
            outcome = report.get("refused", f"{report.get('buttons')} buttons, {report.get('left_out')} left out")
            outcome = outcome.replace(path + " ", "")
            within = peak <= goal
            passed &= within
            print(f"{name}: file {os.path.getsize(path) / MIB:.1f} MiB, kept {kept / MIB:.1f} MiB; "
                  f"peak {peak / 1024:.1f} MiB, goal {goal / 1024:.1f} MiB: {'within' if within else 'OVER'} "
                  f"({outcome.strip()})")
            os.remove(path)
    sys.exit(0 if passed else 1)


if __name__ == "__main__":
    main()
