#!/usr/bin/env python3
"""Checks the include directions the README's code map states.

1. A pure file (a source of kolvera_core) includes only pure files and no Qt header.
2. The window layer (ui/) includes only core/ and ui/.
3. The drawing (drawing/) includes pure files, ui/ and drawing/: it draws runs without a
   window.
4. A window group (input/, results/ with whatif/, schematics/) includes pure files, ui/,
   drawing/ and its own folders: windows reach each other only through ui/registry.h.
app/ (the program start) and tools/ may include any of these.

Usage: check_layers.py SOURCE_ROOT CORE_SOURCES_FILE (one absolute path a line).
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def includes(path):
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1) == '"', m.group(2)


def main():
    root, core_list = sys.argv[1], sys.argv[2]
    with open(core_list, encoding="utf-8") as f:
        core = {os.path.relpath(p.strip(), root) for p in f if p.strip()}
    core = {p for p in core if not p.startswith("..")}
    faults = []

    def fault(path, number, text):
        faults.append(f"{path}:{number}: {text}")

    for path in sorted(core):
        for number, quoted, name in includes(os.path.join(root, path)):
            if quoted and name not in core:
                fault(path, number, f'pure file includes "{name}", which is not pure')
            if not quoted and re.match(r"Q[A-Za-z]", name):
                fault(path, number, f"pure file includes Qt's <{name}>")

    results_group = {"ui", "drawing", "results", "whatif"}
    groups = {"ui": {"core", "ui"}, "drawing": {"ui", "drawing"},
              "input": {"ui", "drawing", "input"}, "results": results_group,
              "whatif": results_group, "schematics": {"ui", "drawing", "schematics"}}
    for folder, allowed in groups.items():
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(dirpath, name), root)
                if path in core:
                    continue
                for number, quoted, inc in includes(os.path.join(root, path)):
                    if not quoted or "/" not in inc:
                        continue
                    if inc.split("/")[0] in allowed or (folder != "ui" and inc in core):
                        continue
                    fault(path, number, f'{folder}/ includes "{inc}" across the layers')

    if not core:
        faults.append("no pure files listed: the list of kolvera_core's sources is empty")
    for f in faults:
        print(f)
    print(f"{len(core)} pure files checked; {len(faults)} include(s) across the layers")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
