#!/usr/bin/env python3
"""Memory of the document reader on the scheme reader's inputs, written as documents, each
against the scheme reader's goal.

  bench/document/read_memory.py BUILD_DIR

Runs bench_document_read under /usr/bin/time -v on generated files and prints the peak resident
memory beside the goal: reading any file costs at most 3 x the text the reader keeps plus 30 MB.
Exit 1 when a file passes its goal.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scheme"))
import read_memory as scheme  # noqa: E402

PAGE = b'format = 1\n[page]\nbackground-picture = "bg.gif"\nbackground-colour = "#000000"\n'
KEYS = [b"normal", b"over", b"click", b"highlight", b"link", b"status", b"width", b"height"]
MIB = 1024 * 1024


def button(name, value=b"b.gif"):
    return b'[[button]]\nname = "' + name + b'"\n' + b"".join(key + b' = "' + value + b'"\n' for key in KEYS)


def write_files(folder):
    files = {}

    def put(name, write):
        path = os.path.join(folder, f"{len(files)}.zelkor")
        with open(path, "wb") as out:
            write(out)
        files[name] = path

    put("10 MB of line feeds, then a button", lambda out: out.write(PAGE + b"\n" * 10_000_000 + button(b"last")))
    put("a million buttons", lambda out: [out.write(PAGE)] + [out.write(button(b"B%d" % k)) for k in range(1_000_000)])
    put("51 buttons of 1 MiB names", lambda out: [out.write(PAGE)] +
        [out.write(button(b"x" * MIB)) for _ in range(51)])
    put("a name past the size limit", lambda out: out.write(PAGE + button(b"x" * (65 * MIB))))

    put("two million empty tables", lambda out: out.write(b"format = 1\n" + b"[[x]]\n" * 2_000_000))
    put("a table a hundred thousand keys deep", lambda out: out.write(b"format = 1\n[" + b"a." * 100_000 + b"b]\n"))

    def sparse(out):
        out.write(PAGE)
        out.truncate(100 << 30)

    put("100 GiB that take no room (NUL bytes)", sparse)
    return files


if __name__ == "__main__":
    scheme.main("bench_document_read", write_files, __doc__)
