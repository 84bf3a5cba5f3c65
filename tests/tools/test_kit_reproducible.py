#!/usr/bin/env python3
"""A teacher's set made twice by kolvera-sim with SOURCE_DATE_EPOCH set comes out the same
bytes, PDFs included, and the PDFs carry that date; made again from the list reordered
with a student added, every student's record is the same as before.

    test_kit_reproducible.py SIM
"""
import os
import subprocess
import sys
import tempfile
import time

EPOCH = "1790000000"  # 2026-09-21 14:13:20 UTC
FILES = ["warianty.csv", "karty.pdf", "klucz.pdf", "klucz.csv", "odpowiedzi.csv"]


def make_set(sim, work, students, folder):
    path = os.path.join(work, folder + ".txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write("".join(s + "\n" for s in students))
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", SOURCE_DATE_EPOCH=EPOCH)
    out = os.path.join(work, folder)
    subprocess.run([sim, "--students", path, "--mechanism", "hoisting", "--topic", "4",
                    "--seed", "zima 2026", "--out", out], check=True, env=env,
                   capture_output=True)
    return {name: open(os.path.join(out, name), "rb").read() for name in FILES}


def records(data):
    """The record file's rows by their name (the student's ID)."""
    rows = data.decode("utf-8-sig").split("\r\n")[1:]
    return {r.split(";", 1)[0]: r for r in rows if r}


def main():
    sim = sys.argv[1]
    faults = []
    students = ["251034 Zofia Wąsik", "251007 Łukasz Żak", "250998 Anna Kowalska-Nowak"]
    with tempfile.TemporaryDirectory() as work:
        first = make_set(sim, work, students, "first")
        time.sleep(1.1)  # a clock read anywhere would show in the second
        second = make_set(sim, work, students, "second")
        for name in FILES:
            if first[name] != second[name]:
                faults.append(f"{name} differs between two sets made alike")
        for name in ("karty.pdf", "klucz.pdf"):
            info = subprocess.run(["pdfinfo", "-isodates", os.path.join(work, "first", name)],
                                  capture_output=True, text=True).stdout
            if "2026-09-21T14:13:20" not in info:
                faults.append(f"{name} does not carry SOURCE_DATE_EPOCH's date:\n{info}")
        larger = make_set(sim, work, [students[2], "260001 Jan Nowy", students[0], students[1]],
                          "larger")
        before, after = records(first["warianty.csv"]), records(larger["warianty.csv"])
        for student_id, row in before.items():
            if after.get(student_id) != row:
                faults.append(f"student {student_id}'s record changed with the list")
        if len(after) != 4:
            faults.append(f"the larger list gave {len(after)} records")
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
