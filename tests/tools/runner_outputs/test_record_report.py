#!/usr/bin/env python3
"""What check_outputs.py --record prints: per changed command its name and a short
unified diff of its recording, then the new and the dropped commands, and the unchanged
ones counted and named; a long diff is cut with a note of what was left out."""
import os
import sys
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_outputs  # noqa: E402


def recording(*lines):
    return ("\n".join(lines) + "\n").encode()


class RecordReport(unittest.TestCase):
    def test_each_kind_of_change_by_command(self):
        old = {"same": recording("$ kolvera-sim --help", "status 0"),
               "moved": recording("$ kolvera-sim --topic 1", "status 0", "dt 0,001", "end"),
               "gone": recording("$ kolvera-sim --topic 2", "status 0")}
        new = {"same": old["same"],
               "moved": recording("$ kolvera-sim --topic 1", "status 0", "dt 0,002", "end"),
               "added": recording("$ kolvera-sim --topic 3", "status 1")}
        report = check_outputs.record_report(old, new).splitlines()
        self.assertEqual(report[0], "changed: moved")
        self.assertIn("--- expected/moved.txt", report)
        self.assertIn("+++ now", report)
        self.assertIn("-dt 0,001", report)
        self.assertIn("+dt 0,002", report)
        # Lines that did not change are context, not changes.
        self.assertNotIn("-status 0", report)
        self.assertIn("new: added (%d bytes)" % len(new["added"]), report)
        self.assertIn("dropped: gone", report)
        self.assertEqual(report[-2], "1 changed, 1 new, 1 dropped, 1 unchanged")
        self.assertEqual(report[-1], "unchanged: same")
        # The unchanged command has no diff of its own.
        self.assertFalse(any("expected/same.txt" in line for line in report))

    def test_nothing_changed(self):
        old = {"a": recording("x"), "b": recording("y")}
        self.assertEqual(check_outputs.record_report(old, dict(old)).splitlines(),
                         ["0 changed, 0 new, 0 dropped, 2 unchanged", "unchanged: a b"])

    def test_a_long_diff_is_cut_with_a_note(self):
        old = {"big": recording(*("line %d" % k for k in range(100)))}
        new = {"big": recording(*("line %d changed" % k for k in range(100)))}
        report = check_outputs.record_report(old, new).splitlines()
        self.assertEqual(report[0], "changed: big")
        # The name, 30 diff lines and the note.
        self.assertTrue(report[31].startswith("... ("), report[31])
        self.assertIn("200 lines added or removed in all", report[31])
        self.assertEqual(report[32], "1 changed, 0 new, 0 dropped, 0 unchanged")


if __name__ == "__main__":
    unittest.main()
