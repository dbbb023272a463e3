#!/usr/bin/env python3
"""The desk's transcript check: the events must match and so must their times,
within 150 ms or 10 % of the expected gap from the event before, measured
from the event before or from the start."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "compare_transcripts.py")

EXPECTED = """0.000 window Form1 shown
0.100 ex play
0.100 chat /emit <n><n>** Winamp Playing **<n><n>
0.200 player command 40045
4.200 chat ~~> \\:D/ Jamming to A
4.500 exit 
"""


# Forty Enters 0.1 s apart, as a chat client that never takes the line gets
# them; on the real desktop each wait takes 5 ms more.
DRIFT = "".join(f"{0.1 * i:.3f} enter \n" for i in range(41))
DRIFT_SEEN = "".join(f"{0.105 * i:.3f} enter \n" for i in range(41))


def run(expected, seen):
    with tempfile.TemporaryDirectory() as d:
        want, got = os.path.join(d, "want"), os.path.join(d, "got")
        with open(want, "w") as f:
            f.write(expected)
        with open(got, "w", newline="") as f:
            f.write(seen)
        return subprocess.run([sys.executable, CHECK, want, got], capture_output=True, text=True)


def shifted(line_index, seconds, text=EXPECTED):
    """The expected transcript with one event, and all after it, moved."""
    lines = text.splitlines(keepends=True)
    out = []
    for i, line in enumerate(lines):
        t, rest = line.split(" ", 1)
        out.append(f"{float(t) + (seconds if i >= line_index else 0):.3f} {rest}")
    return "".join(out)


class CompareTranscripts(unittest.TestCase):
    def test_cases(self):
        cases = [
            # (what, seen, passes)
            ("the same", EXPECTED, True),
            ("carriage returns, as the desk prints under Wine", EXPECTED.replace("\n", "\r\n"), True),
            ("every event 140 ms late: a late start, gaps unchanged", shifted(0, 0.140), True),
            ("the first event 200 ms late", shifted(0, 0.200), False),
            ("the player command 140 ms after its reply instead of 100", shifted(3, 0.040), True),
            ("the player command 200 ms after the reply's time", shifted(3, 0.160), False),
            ("the player command before its reply", shifted(3, -0.200), False),
            ("a 4 s wait 390 ms long: within 10 %", shifted(4, 0.390), True),
            ("a 4 s wait 600 ms long", shifted(4, 0.600), False),
            ("a 4 s wait 600 ms short", shifted(4, -0.600), False),
            ("one event 140 ms late, the next at its time",
             shifted(4, -0.140, shifted(3, 0.140)), True),
            ("one event 200 ms late, the next at its time",
             shifted(4, -0.200, shifted(3, 0.200)), False),
            ("a long run of 0.1 s waits, each 5 ms long: 200 ms behind at the end", DRIFT_SEEN, True),
            ("an event missing", EXPECTED.replace("0.200 player command 40045\n", ""), False),
            ("an event's text differs", EXPECTED.replace("40045", "40046"), False),
            ("two events swapped",
             EXPECTED.replace("0.100 ex play\n0.100 chat /emit <n><n>** Winamp Playing **<n><n>\n",
                              "0.100 chat /emit <n><n>** Winamp Playing **<n><n>\n0.100 ex play\n"), False),
            ("a line without a time", EXPECTED + "garbage\n", False),
            ("nothing seen", "", False),
        ]
        for what, seen, passes in cases:
            with self.subTest(what):
                result = run(DRIFT if seen is DRIFT_SEEN else EXPECTED, seen)
                self.assertEqual(result.returncode == 0, passes, result.stdout + result.stderr)

    def test_a_late_event_is_named(self):
        result = run(EXPECTED, shifted(3, 0.5))
        self.assertIn("player command 40045", result.stdout)
        self.assertIn("0.100 s after it", result.stdout)


if __name__ == "__main__":
    unittest.main()
