#!/usr/bin/env python3
"""Runs kolvera-sim with every command of cases.txt and compares what it does, byte for
byte, with the outputs recorded in expected/: exit status, standard output, standard error
and every file it writes. Each command runs in a fresh folder holding a copy of inputs/,
so the paths it prints are the same on every machine.

    check_outputs.py SIM             compare (exit 1 on any difference)
    check_outputs.py SIM --record    write expected/ anew from this program, and say what
                                     changed: per changed command a short unified diff,
                                     then the new, dropped and unchanged commands, so that
                                     the commit that re-records can say why each change is
                                     intended
    check_outputs.py SIM --numeric --emulator wine
                                     compare the commands that draw nothing, running SIM
                                     through the emulator (the Windows build under Wine:
                                     its bytes must be Linux's)

A written file is kept as its bytes (CSV), its SHA-256 (PNG, SVG: the drawing is
deterministic) or, for a PDF, its page count and its text (pdftotext) with the date and
time of making replaced by a fixed mark.
"""
import difflib
import hashlib
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
INPUTS = os.path.join(HERE, "inputs")
EXPECTED = os.path.join(HERE, "expected")
# The options served by the drawing module: --numeric leaves out the commands that give one.
DRAWING_OPTIONS = ("--chart", "--size", "--report")
# A course set (--variants or --students with --out) writes its sheets and key as PDFs,
# which the drawing module draws too.
SET_OPTIONS = ("--variants", "--students")

# Parameter lists used by several cases (decimal comma; travel 19 values, hoisting 25).
VARIABLES = {
    "TRAVEL": "6300;180;1800;2000;3,3;750;14,7;0,94;0,25;0,001;0,05;0,05;0,24;0,24;50;1250;14;0,005;350",
    "HOIST": "6300;85;19,3;2;0,961;12;57,3;0,28;14,5;710;0,51;0,57;0,01;1,8;0,05;24;0,21;2,24;5,66;4,26;0,97;0,97;0,975;240;0,1",
    "HOIST_ZERO": "6300;85;19,3;2;0,961;12;57,3;0,28;14,5;0;0,51;0,57;0,01;1,8;0,05;24;0,21;2,24;5,66;4,26;0,97;0,97;0,975;240;0,1",
}


def read_cases():
    cases = []
    with open(os.path.join(HERE, "cases.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            name, _, command = line.partition(":")
            # Longest names first: $HOIST_ZERO is not $HOIST followed by "_ZERO".
            for key in sorted(VARIABLES, key=len, reverse=True):
                command = command.replace("$" + key, VARIABLES[key])
            cases.append((name.strip(), shlex.split(command)))
    return cases


def pdf_summary(path):
    if shutil.which("pdftotext") is None or shutil.which("pdfinfo") is None:
        raise SystemExit("pdftotext and pdfinfo (poppler-utils) are needed")
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True).stdout
    pages = re.search(r"^Pages:\s*(\d+)", info, re.M)
    text = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True).stdout
    text = re.sub(rb"\d\d\.\d\d\.\d{4}", b"DD.MM.YYYY", text)
    text = re.sub(rb"\b\d\d:\d\d\b", b"HH:MM", text)
    return b"pages %s\n" % (pages.group(1).encode() if pages else b"?") + text


def file_record(path):
    data = open(path, "rb").read()
    ext = os.path.splitext(path)[1].lower()
    if ext == ".pdf":
        return b"pdf\n" + pdf_summary(path)
    if ext in (".png", ".svg"):
        return b"sha256 " + hashlib.sha256(data).hexdigest().encode() + b" size %d\n" % len(data)
    return b"bytes\n" + data


def draws(args):
    def given(options):
        return any(a == o or a.startswith(o + "=") for a in args for o in options)
    return given(DRAWING_OPTIONS) or (given(SET_OPTIONS) and given(("--out",)))


def run_case(sim, args):
    with tempfile.TemporaryDirectory(prefix="kolvera-sim-outputs-") as work:
        for name in os.listdir(INPUTS):
            shutil.copy(os.path.join(INPUTS, name), work)
        before = {n: open(os.path.join(work, n), "rb").read() for n in os.listdir(work)}
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8")
        p = subprocess.run(sim + args, cwd=work, capture_output=True, env=env)
        out = [b"$ kolvera-sim " + shlex.join(args).encode() + b"\n",
               b"status %d\n" % p.returncode]
        for title, data in (("stdout", p.stdout), ("stderr", p.stderr)):
            out.append(b"--- %s (%d bytes)\n" % (title.encode(), len(data)) + data + b"\n")
        for name in sorted(os.listdir(work)):
            path = os.path.join(work, name)
            data = open(path, "rb").read()
            if before.get(name) != data:
                out.append(b"--- file %s: " % name.encode() + file_record(path) + b"\n")
        return b"".join(out).replace(work.encode(), b"{dir}")


def short_diff(want, got, name, limit):
    """At most `limit` lines of a unified diff of two recordings, with a note of the rest."""
    lines = list(difflib.unified_diff(want.decode("utf-8", "replace").splitlines(),
                                      got.decode("utf-8", "replace").splitlines(),
                                      "expected/" + name + ".txt", "now", lineterm="", n=2))
    if len(lines) > limit:
        changed = sum(1 for l in lines[2:] if l[:1] in "+-")
        lines = lines[:limit] + ["... (%d more diff lines; %d lines added or removed in all)"
                                 % (len(lines) - limit, changed)]
    return "\n".join(lines)


def record_report(old, new):
    """What re-recording changed, command by command: the text printed by --record.
    `old` and `new` map a case name to its recording (old: as expected/ held it)."""
    out = []
    changed = [n for n in new if n in old and old[n] != new[n]]
    added = [n for n in new if n not in old]
    dropped = sorted(n for n in old if n not in new)
    unchanged = [n for n in new if n in old and old[n] == new[n]]
    for name in changed:
        out.append("changed: %s" % name)
        out.append(short_diff(old[name], new[name], name, 30))
    for name in added:
        out.append("new: %s (%d bytes)" % (name, len(new[name])))
    for name in dropped:
        out.append("dropped: %s" % name)
    out.append("%d changed, %d new, %d dropped, %d unchanged" %
               (len(changed), len(added), len(dropped), len(unchanged)))
    if unchanged:
        out.append("unchanged: " + " ".join(unchanged))
    return "\n".join(out)


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    options = sys.argv[2:]
    record = "--record" in options
    numeric = "--numeric" in options
    sim = [os.path.abspath(sys.argv[1])]
    if "--emulator" in options:
        at = options.index("--emulator") + 1
        if at >= len(options):
            raise SystemExit("--emulator needs a program")
        sim = shlex.split(options[at]) + sim
    if record and (numeric or len(sim) > 1):
        raise SystemExit("--record takes neither --numeric nor --emulator")
    cases = read_cases()
    names = [n for n, _ in cases]
    if len(set(names)) != len(names):
        raise SystemExit("cases.txt: a case name is used twice")
    left_out = 0
    if numeric:
        left_out = sum(1 for _, args in cases if draws(args))
        cases = [(n, args) for n, args in cases if not draws(args)]
    got = {}
    failed = []
    for name, args in cases:
        got[name] = run_case(sim, args)
        if record:
            continue
        path = os.path.join(EXPECTED, name + ".txt")
        want = open(path, "rb").read() if os.path.exists(path) else b""
        if got[name] != want:
            failed.append(name)
            print(short_diff(want, got[name], name, 40))
    if record:
        # Everything is run before expected/ is touched: a command that cannot run
        # leaves the old recordings in place.
        old = {}
        if os.path.isdir(EXPECTED):
            for entry in sorted(os.listdir(EXPECTED)):
                if entry.endswith(".txt"):
                    with open(os.path.join(EXPECTED, entry), "rb") as f:
                        old[entry[:-4]] = f.read()
        shutil.rmtree(EXPECTED, ignore_errors=True)
        os.makedirs(EXPECTED)
        for name, data in got.items():
            with open(os.path.join(EXPECTED, name + ".txt"), "wb") as f:
                f.write(data)
        print(record_report(old, got))
        return 0
    print("%d of %d commands as recorded%s" % (
        len(cases) - len(failed), len(cases),
        " (%d drawing commands left out)" % left_out if numeric else ""))
    if failed:
        print("differ: " + " ".join(failed))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
