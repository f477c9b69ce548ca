#!/usr/bin/env python3
"""Checks that each folder of src/ includes only the folders below it in the layer list.

The game's folders stand in layers; a lower one that must reach a higher one does so through
the bus or a small interface the higher one registers. rooms/, ants/ and world/ may call each
other's managers. Prints every include that breaks the order and exits 1, else exits 0.
"""
import os
import re
import sys

# Lowest first. Folders on one line share a layer and may include one another.
LAYERS = [
    ["core", "data"],
    ["net", "services"],
    ["uikit"],
    ["world", "ants", "rooms"],
    ["windows"],
    ["screens"],
]
RANK = {folder: rank for rank, group in enumerate(LAYERS) for folder in group}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/')


def main() -> int:
    src = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")
    faults = []
    for folder in sorted(os.listdir(src)):
        top = os.path.join(src, folder)
        if not os.path.isdir(top):
            continue
        if folder not in RANK:
            faults.append(f"src/{folder}: not in the layer list of tools/lint/check_layers.py")
            continue
        for root, _, files in os.walk(top):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp", ".inc")):
                    continue
                path = os.path.join(root, name)
                with open(path, encoding="utf-8") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m or m.group(1) not in RANK:
                            continue
                        if RANK[m.group(1)] > RANK[folder]:
                            rel = os.path.relpath(path, os.path.join(src, ".."))
                            faults.append(f"{rel}:{number}: {folder}/ includes {m.group(1)}/, a layer above it")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
