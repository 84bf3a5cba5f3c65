#!/usr/bin/env python3
"""Checks the English catalogues against the sources.

lupdate extracts every text marked for translation in the given source folders into a
temporary catalogue; each of those texts must have a finished translation in one of the
catalogues (translations/*.ts), and no catalogue may hold an obsolete or vanished text,
an unfinished one, or one the sources no longer have. Exit status 1 lists what is wrong.
"""
import argparse
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def messages(path):
    """(context, source, comment) -> translation element, for every message of a .ts file."""
    found = {}
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            key = (name, message.findtext("source", default=""),
                   message.findtext("comment", default=""))
            found[key] = message.find("translation")
    return found


def finished(translation):
    if translation is None:
        return False
    if translation.get("type") in ("unfinished", "obsolete", "vanished"):
        return False
    forms = translation.findall("numerusform")
    if forms:
        return all((f.text or "").strip() for f in forms)
    return bool((translation.text or "").strip())


def show(key):
    context, source, comment = key
    text = f"[{context}] {source!r}"
    return text + (f" ({comment})" if comment else "")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--lupdate", default="/usr/lib/qt6/bin/lupdate")
    parser.add_argument("--root", required=True, help="the source tree")
    parser.add_argument("--catalogues", required=True, help="folder of the .ts files")
    parser.add_argument("--dirs", nargs="+", required=True, help="source folders to scan")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as tmp:
        extracted = os.path.join(tmp, "extracted.ts")
        folders = [os.path.join(args.root, d) for d in args.dirs
                   if os.path.isdir(os.path.join(args.root, d))]
        run = subprocess.run([args.lupdate, "-silent", "-locations", "none", "-no-obsolete",
                              "-I", args.root,
                              "-extensions", "cpp,h", *folders, "-ts", extracted],
                             capture_output=True, text=True)
        if run.returncode != 0:
            sys.stderr.write(run.stdout + run.stderr)
            print("check_catalogues: lupdate failed", file=sys.stderr)
            return 1
        wanted = messages(extracted)

    problems = []
    union = {}
    ts_files = sorted(f for f in os.listdir(args.catalogues) if f.endswith(".ts"))
    for name in ts_files:
        for key, translation in messages(os.path.join(args.catalogues, name)).items():
            kind = translation.get("type") if translation is not None else None
            if kind in ("obsolete", "vanished"):
                problems.append(f"{name}: {kind} message {show(key)}")
            elif key not in wanted:
                problems.append(f"{name}: no longer in the sources {show(key)}")
            elif not finished(translation):
                problems.append(f"{name}: unfinished {show(key)}")
            else:
                union[key] = name
    for key in wanted:
        if key not in union and not any(p.endswith(show(key)) for p in problems):
            problems.append(f"no translation: {show(key)}")

    if problems:
        print("The translation catalogues do not match the sources:", file=sys.stderr)
        for p in problems:
            print("  " + p, file=sys.stderr)
        print(f"{len(problems)} problem(s); update the catalogue that owns the folder "
              "(translations/update_catalogue.sh) and translate", file=sys.stderr)
        return 1
    print(f"check_catalogues: {len(wanted)} texts, all translated in {', '.join(ts_files)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
