#!/usr/bin/env python3
"""Fails when a window source shows a text that is not marked for translation.

Scans the C++ sources (*.cpp, *.h) of the given folders, except the pure core's (the
files a folder's CMakeLists.txt adds to kolvera_core, and the other libraries without
windows: the core has no Qt, keeps Polish
outputs, and marks the texts windows show with QT_TRANSLATE_NOOP itself), for string
literals that a user could see: any literal with a letter in it
that is not inside tr(), QCoreApplication::translate(), QT_TRANSLATE_NOOP() or
QT_TR_NOOP(), except
  - names and keys: one word of letters, digits, '_', '.', ':', '/', '-' that is not a
    plain capitalised word (object names "Button1", property names, paths, file suffixes);
  - format strings without words ("%1 %2", "%.3f");
  - console output (fprintf, printf, qWarning, qDebug, qInfo, qCritical);
  - the allow-list below: texts that are the same in every language.
Usage: check_marked.py [--self-test] FOLDER...  (exit status 1 lists the literals)
"""
import os
import re
import sys
import tempfile

# Texts shown as they are in both languages.
ALLOWED = {
    # English in both languages: the warning boxes' caption, the about box's caption, the
    # refused modal show, the caption of the application's error box.
    "Warning", "Information", "Cannot make a visible window modal", "Kolvera",
    # The program's name and version.
    "Kolvera 1.0", "&Kolvera 1.0",
    # The language menu reads the same in both languages, each language in its own.
    "&Język / Language", "&Polski", "&English",
    # Font families.
    "MS Sans Serif", "Liberation Sans", "Arial",
    # A topic record's name, written into record files, which stay Polish.
    "Temat ",
    # The results window's clipboard and printer messages, English in both languages, and
    # the internal refusal of a series number no control can give.
    "Cannot copy the chart to the clipboard", "Cannot open clipboard",
    "There is no default printer currently selected", "Printing on '", "' failed to start",
    "' failed", "Series number out of range",
    # A MIME type.
    "image/svg+xml",
    # Symbols and units of the charts' series and the report's columns.
    "M [0.001Nm]", "om1 [rad/s]", "om2 [rad/s]", "dt [s]", "M max [Nm]", "S max [N]",
    # A varied record's name, written into record files, which stay Polish.
    "Wariant: ",
}

# Libraries without windows: the pure core, the schematics' picture decoder (its refusals
# carry libjpeg's English), kolvera-sim's logic.
NON_WINDOW_LIBRARIES = ["kolvera_core", "kolvera_schematic_pictures", "kolvera_sim_lib"]

MARKERS = {"tr", "translate", "QT_TRANSLATE_NOOP", "QT_TRANSLATE_NOOP3", "QT_TR_NOOP",
           "QT_TRANSLATE_N_NOOP", "QT_TR_N_NOOP", "qtTrId", "QT_TRID_NOOP"}
CONSOLE = {"fprintf", "printf", "qWarning", "qDebug", "qInfo", "qCritical", "qFatal", "puts",
           "fputs"}

NAME = re.compile(r"[A-Za-z_.:/*\-][A-Za-z0-9_.:/*%=\-]*")
CAPITALISED_WORD = re.compile(r"[A-ZĄĆĘŁŃÓŚŹŻ][a-ząćęłńóśźż]+")
FORMAT_ONLY = re.compile(r"(%[-+ #0-9.]*[a-zA-Z]|%L?\d+|\\[nrt]|[^A-Za-zĄĆĘŁŃÓŚŹŻąćęłńóśźż])*")


def spans(text):
    """Yields (kind, start, end, value) of each comment, char literal, string literal and
    #include line, in order; `value` is a string literal's contents (raw ones too)."""
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        start = i
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
            yield "comment", start, i, None
        elif text.startswith("/*", i):
            i = text.find("*/", i + 2)
            i = n if i < 0 else i + 2
            yield "comment", start, i, None
        elif c == "'":
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            yield "char", start, i, None
        elif c == '"':
            if re.search(r'R$', text[max(0, i - 3):i]):
                m = re.compile(r'"([^(]*)\(').match(text, i)
                end = text.find(")" + m.group(1) + '"', m.end())
                i = end + len(m.group(1)) + 2
                yield "string", start, i, text[m.end():end]
                continue
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            yield "string", start, i, text[start + 1:j]
        elif text.startswith("#include", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
            yield "include", start, i, None
        else:
            i += 1


def literals(text):
    """Yields (offset, value) of each string literal, skipping comments and char literals."""
    for kind, start, _, value in spans(text):
        if kind == "string":
            yield start, value


def masked(text):
    """The text with literals, comments and char literals blanked (same offsets)."""
    out = list(text)
    for kind, start, end, _ in spans(text):
        if kind == "include":
            continue
        for k in range(start + 1, min(end, len(text)) - 1):
            if out[k] != "\n":
                out[k] = " "
    return "".join(out)


def enclosing_calls(text, offset):
    """Names of the calls whose parentheses enclose `offset`, innermost first (`text` is
    masked)."""
    names, depth, i = [], 0, offset - 1
    while i >= 0 and len(names) < 4:
        c = text[i]
        if c == ")":
            depth += 1
        elif c == "(":
            if depth == 0:
                m = re.search(r"([A-Za-z_][A-Za-z0-9_]*)\s*(<[^<>()]*>)?\s*$", text[max(0, i - 80):i])
                names.append(m.group(1) if m else "")
            else:
                depth -= 1
        elif c in ";{}" and depth == 0:
            break
        i -= 1
    return names


def shown(value):
    if not re.search(r"[A-Za-zĄĆĘŁŃÓŚŹŻąćęłńóśźż]", value):
        return False
    if value in ALLOWED:
        return False
    if NAME.fullmatch(value) and not CAPITALISED_WORD.fullmatch(value):
        return False
    if FORMAT_ONLY.fullmatch(value):
        return False
    return True


def core_files(folder):
    """The files of `folder` that its CMakeLists.txt adds to the pure core."""
    listing = os.path.join(folder, "CMakeLists.txt")
    if not os.path.exists(listing):
        return set()
    text = open(listing, encoding="utf-8").read()
    names = set()
    libraries = "|".join(NON_WINDOW_LIBRARIES)
    for m in re.finditer(r"(?:target_sources|add_library)\(\s*(?:%s)\b([^)]*)\)" % libraries,
                         text):
        names.update(w for w in m.group(1).split() if w.endswith((".cpp", ".h")))
    return names


def check(folders):
    found = []
    for folder in folders:
        core = core_files(folder)
        for name in sorted(os.listdir(folder)):
            if not name.endswith((".cpp", ".h")) or name in core:
                continue
            path = os.path.join(folder, name)
            text = open(path, encoding="utf-8").read()
            blank = masked(text)
            for offset, value in literals(text):
                if not shown(value):
                    continue
                calls = enclosing_calls(blank, offset)
                if any(c in MARKERS for c in calls) or any(c in CONSOLE for c in calls):
                    continue
                line = text.count("\n", 0, offset) + 1
                found.append(f"{path}:{line}: \"{value}\"")
    return found


def self_test():
    cases = [  # (source, literals the check must report)
        ('#include <QLabel>\nvoid f(QLabel* l) { l->setText(QStringLiteral("Anuluj")); }\n',
         ["Anuluj"]),
        ('#include <QLabel>\nvoid f(QLabel* l) { l->setText(QString::fromUtf8("Wybór tematu")); }\n',
         ["Wybór tematu"]),
        ('#include <QLabel>\nvoid f(QLabel* l) { l->setText(tr("Anuluj")); }\n', []),
        ('#include <QLabel>\nvoid f(QLabel* l) { l->setText(QCoreApplication::translate('
         '"Ctx", "Podaj numer tematu")); }\n', []),
        ('#include <QLabel>\nvoid f(QLabel* l) { l->setObjectName(QStringLiteral("Label1"));'
         ' l->setText(QStringLiteral("%1, %2")); }\n', []),
        ('#include <QLabel>\n// setText("Komentarz")\nvoid f() { warn(tr("Podaj")); }\n', []),
        ('#include <cstdio>\nvoid f() { std::fprintf(stderr, "no display (DISPLAY) found; "\n'
         '"use xvfb-run -a\\n"); }\n', []),
        ('#include <QMessageBox>\nvoid f() { box(QStringLiteral("Warning"), QString::fromUtf8('
         '"Plik %1 nie został wczytany.")); }\n', ["Plik %1 nie został wczytany."]),
    ]
    # A file of the pure core is left to the core's own markers; the same text in a
    # window file is reported.
    core_listing = "target_sources(kolvera_core PRIVATE case.cpp case.h)\n"
    core_source = '#include <string>\nconst char* kName = "Nazwa rekordu";\n'
    cases.append(({"case.cpp": core_source, "CMakeLists.txt": core_listing}, []))
    cases.append(({"window.cpp": core_source, "CMakeLists.txt": core_listing},
                  ["Nazwa rekordu"]))
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        for index, (source, expected) in enumerate(cases):
            for old in os.listdir(tmp):
                os.remove(os.path.join(tmp, old))
            files = source if isinstance(source, dict) else {"case.cpp": source}
            for name, text in files.items():
                with open(os.path.join(tmp, name), "w", encoding="utf-8") as f:
                    f.write(text)
            got = [r.split(': "', 1)[1][:-1] for r in check([tmp])]
            if got != expected:
                failures += 1
                print(f"self-test case {index}: expected {expected}, got {got}", file=sys.stderr)
    return 1 if failures else 0


def main(argv):
    if argv and argv[0] == "--self-test":
        return self_test()
    if not argv:
        print(__doc__, file=sys.stderr)
        return 2
    found = check(argv)
    if found:
        print("Texts shown to the user but not marked for translation (tr(), "
              "QCoreApplication::translate(), QT_TRANSLATE_NOOP()):", file=sys.stderr)
        for f in found:
            print("  " + f, file=sys.stderr)
        return 1
    print(f"check_marked: every shown text of {' '.join(argv)} is marked")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
