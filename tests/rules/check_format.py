#!/usr/bin/env python3
"""Fails when a C++ file of the tree is not as clang-format (with the tree's .clang-format)
writes it.

Usage: check_format.py CLANG_FORMAT SOURCE_DIR

The files are the .h and .cpp files that git knows of or would add (tracked, and untracked but
not ignored), so that a new file is checked before its first commit; without git, every .h and
.cpp outside build folders.
"""

import os
import subprocess
import sys

SUFFIXES = (".h", ".cpp")


def tree_files(source_dir):
    try:
        listed = subprocess.run(
            ["git", "-C", source_dir, "ls-files", "-z", "--cached", "--others",
             "--exclude-standard", "--", "*.h", "*.cpp"],
            check=True, capture_output=True).stdout.decode().split("\0")
        files = [os.path.join(source_dir, name) for name in listed if name]
    except (OSError, subprocess.CalledProcessError):
        files = []
        for root, dirs, names in os.walk(source_dir):
            dirs[:] = sorted(d for d in dirs if not d.startswith(".") and d != "build")
            files += [os.path.join(root, n) for n in sorted(names) if n.endswith(SUFFIXES)]
    # A tracked file deleted in the working tree is not there to check.
    return [f for f in files if f.endswith(SUFFIXES) and os.path.isfile(f)]


def main(argv):
    if len(argv) != 3:
        print("usage: check_format.py CLANG_FORMAT SOURCE_DIR", file=sys.stderr)
        return 2
    clang_format, source_dir = argv[1], argv[2]
    files = tree_files(source_dir)
    if not files:
        print(f"no C++ files found under {source_dir}", file=sys.stderr)
        return 1
    result = subprocess.run([clang_format, "--dry-run", "-Werror", *files], cwd=source_dir)
    if result.returncode != 0:
        print("formatting differs from clang-format's: run clang-format -i on the files above",
              file=sys.stderr)
        return 1
    print(f"{len(files)} files formatted as clang-format writes them")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
