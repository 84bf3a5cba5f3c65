#!/usr/bin/env python3
"""Checks the include directions the README's code map states, by folder.

1. A pure folder (core/, records/, model/, analysis/) holds only pure files: they build
   into kolvera_core, include only files of pure folders and no Qt header. A source of
   kolvera_core outside the pure folders, or a file of a pure folder left out of it, is a
   fault too, so a folder is either pure or windows.
2. The window layer (ui/) includes only core/ and ui/.
3. The drawing (drawing/) includes pure files, ui/ and drawing/: it draws runs without a
   window.
4. A window group (input/, results/, schematics/) includes pure files, ui/, drawing/ and
   its own folder: windows reach each other only through ui/registry.h.
app/ (the program start) and tools/ may include any of these.

Usage: check_layers.py SOURCE_ROOT CORE_SOURCES_FILE (one absolute path a line)
       check_layers.py --self-test
"""
import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
PURE = {"core", "records", "model", "analysis"}
ALLOWED = {
    "ui": {"core", "ui"},
    "drawing": PURE | {"ui", "drawing"},
    "input": PURE | {"ui", "drawing", "input"},
    "results": PURE | {"ui", "drawing", "results"},
    "schematics": PURE | {"ui", "drawing", "schematics"},
}


def includes(path):
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1) == '"', m.group(2)


def sources(root, folder):
    for dirpath, _, files in os.walk(os.path.join(root, folder)):
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                yield os.path.relpath(os.path.join(dirpath, name), root)


def check(root, core):
    """The faults of the tree at `root`; `core` holds kolvera_core's sources, relative."""
    faults = []

    def fault(path, number, text):
        faults.append(f"{path}:{number}: {text}")

    pure_files = set()
    for folder in sorted(PURE):
        pure_files.update(sources(root, folder))
    for path in sorted(core - pure_files):
        fault(path, 0, "a source of kolvera_core outside the pure folders")
    for path in sorted(pure_files - core):
        fault(path, 0, "a file of a pure folder that kolvera_core does not build")

    for path in sorted(pure_files):
        for number, quoted, name in includes(os.path.join(root, path)):
            if quoted and name.split("/")[0] not in PURE:
                fault(path, number, f'pure file includes "{name}", which is not pure')
            if not quoted and re.match(r"Q[A-Za-z]", name):
                fault(path, number, f"pure file includes Qt's <{name}>")

    for folder, allowed in ALLOWED.items():
        for path in sources(root, folder):
            for number, quoted, inc in includes(os.path.join(root, path)):
                if not quoted or "/" not in inc:
                    continue
                if inc.split("/")[0] not in allowed:
                    fault(path, number, f'{folder}/ includes "{inc}" across the layers')
    if not core:
        faults.append("no pure files listed: the list of kolvera_core's sources is empty")
    return faults


def self_test():
    """A small tree with one fault of each kind, and one clean file of each folder."""
    tree = {
        "core/ok.h": '#include <cmath>\n',
        "records/ok.cpp": '#include "core/ok.h"\n#include "records/ok.h"\n',
        "records/ok.h": '',
        "analysis/qt.cpp": '#include <QString>\n',
        "analysis/window.cpp": '#include "results/Unit6.h"\n',
        "model/stray.cpp": '',
        "ui/ok.cpp": '#include "core/ok.h"\n',
        "ui/records.cpp": '#include "records/ok.h"\n',
        "drawing/ok.cpp": '#include "analysis/qt.h"\n#include "ui/ok.h"\n',
        "drawing/window.cpp": '#include "results/Unit6.h"\n',
        "results/ok.cpp": '#include "drawing/ok.h"\n#include "records/ok.h"\n',
        "results/input.cpp": '#include "input/Unit2.h"\n',
        "input/results.cpp": '#include "results/Unit6.h"\n',
        "app/any.cpp": '#include "results/Unit6.h"\n#include "input/Unit2.h"\n',
        "ui/pure_elsewhere.cpp": '',
    }
    core = {"core/ok.h", "records/ok.cpp", "records/ok.h", "analysis/qt.cpp",
            "analysis/window.cpp", "ui/pure_elsewhere.cpp"}
    expected = [
        'ui/pure_elsewhere.cpp:0: a source of kolvera_core outside the pure folders',
        'model/stray.cpp:0: a file of a pure folder that kolvera_core does not build',
        "analysis/qt.cpp:1: pure file includes Qt's <QString>",
        'analysis/window.cpp:1: pure file includes "results/Unit6.h", which is not pure',
        'ui/records.cpp:1: ui/ includes "records/ok.h" across the layers',
        'drawing/window.cpp:1: drawing/ includes "results/Unit6.h" across the layers',
        'input/results.cpp:1: input/ includes "results/Unit6.h" across the layers',
        'results/input.cpp:1: results/ includes "input/Unit2.h" across the layers',
    ]
    with tempfile.TemporaryDirectory() as root:
        for path, text in tree.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        found = check(root, core)
    missing = [f for f in expected if f not in found]
    extra = [f for f in found if f not in expected]
    for f in missing:
        print(f"self-test: not found: {f}")
    for f in extra:
        print(f"self-test: found but not expected: {f}")
    print(f"self-test: {len(expected) - len(missing)} of {len(expected)} faults found,"
          f" {len(extra)} unexpected")
    return 1 if missing or extra else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    root, core_list = sys.argv[1], sys.argv[2]
    with open(core_list, encoding="utf-8") as f:
        core = {os.path.relpath(p.strip(), root) for p in f if p.strip()}
    core = {p for p in core if not p.startswith("..")}
    faults = check(root, core)
    for f in faults:
        print(f)
    print(f"{len(core)} pure files checked; {len(faults)} include(s) across the layers")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
