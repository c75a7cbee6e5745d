#!/usr/bin/env python3
"""Rejects an #include that points against the layers of the source tree.

Usage: check_layers.py SRC_DIR

Dependencies point one way: rtl <- segy <- tools; rtl <- forms <- chart/flat <- tools; a back
end depends on forms, chart and flat, never the reverse, and no back end on another; module
depends on tools and back ends; a tool never names a back end, nor another tool (the file-dialog
frame in tools/filetool aside). seishost loads the module at run time and may name only the
module's interface, and, for its own reading and writing of SEG-Y files, the SEG-Y layout and
the file layer. Every include of the form "layer/..." in SRC_DIR is checked; each one that
points the wrong way is reported as FILE:LINE with what that layer may include.
"""

import os
import re
import sys

# What each layer may include besides itself. A lower layer's lower layers are named too: a
# layer may name everything below it directly.
BELOW = {
    "rtl": [],
    "segy": ["rtl"],
    "forms": ["rtl"],
    "chart": ["forms", "rtl"],
    "flat": ["forms", "rtl"],
    "backends": ["chart", "flat", "forms", "rtl"],
    "tools": ["chart", "flat", "forms", "segy", "rtl"],
    "module": ["tools", "backends", "chart", "flat", "forms", "segy", "rtl"],
    "host": ["module", "segy", "rtl"],
}

# Layers made of folders of their own (a back end, a tool), which name only their own folder.
SPLIT = {"backends": [], "tools": ["filetool"]}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".cpp")


def unit_of(parts):
    """(layer, folder) of a path given as parts relative to src; folder only for SPLIT layers."""
    layer = parts[0]
    folder = parts[1] if layer in SPLIT and len(parts) > 2 else None
    return layer, folder


def refusal(source_parts, include):
    """Why source (parts relative to src) may not include that path; None when it may."""
    target_parts = include.split("/")
    if len(target_parts) < 2 or target_parts[0] not in BELOW:
        return None  # a header beside the file, or none of the tree's
    layer, folder = unit_of(source_parts)
    target_layer, target_folder = unit_of(target_parts)
    if target_layer == layer:
        if folder is None or target_folder is None or target_folder == folder:
            return None
        if target_folder in SPLIT[layer]:
            return None
        shared = " and ".join(f"{layer}/{f}" for f in SPLIT[layer])
        return (f"{layer}/{folder} may not include {layer}/{target_folder}: a folder of {layer} "
                f"names only itself" + (f" and {shared}" if shared else ""))
    if target_layer in BELOW[layer]:
        return None
    allowed = ", ".join(BELOW[layer]) or "nothing else"
    return (f"{layer} may not include {target_layer}: it depends only on itself and "
            f"{allowed}")


def check(src):
    """The refusals in the tree at src, one line each."""
    problems = []
    for name in sorted(os.listdir(src)):
        if os.path.isdir(os.path.join(src, name)) and name not in BELOW:
            problems.append(f"{os.path.join(src, name)}: a folder that no layer rule covers; "
                            "give it one in check_layers.py")
    for root, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(root, name)
            parts = os.path.relpath(path, src).split(os.sep)
            if len(parts) < 2 or parts[0] not in BELOW:
                continue
            with open(path, encoding="utf-8") as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    why = match and refusal(parts, match.group(1))
                    if why:
                        problems.append(f'{path}:{number}: #include "{match.group(1)}": {why}')
    return problems


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    problems = check(argv[1])
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"{len(problems)} include(s) against the layers", file=sys.stderr)
        return 1
    print("every include points down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
