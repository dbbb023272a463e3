#!/usr/bin/env python3
"""Compares a transcript seen on the real desktop with the expected one.

    compare_transcripts.py EXPECTED SEEN

The events must be the same, in the same order. Their times must agree too,
within what real scheduling needs. Each event must come either after the
expected time from the event before it, or at its expected time since the
scenario began, give or take 150 ms or 10 % of the expected time from the
event before, whichever is larger. The first allows for the small delays
that add up in a long run of the program's own waits; the second for an
event that follows a late one at the time the scenario set for it. A program
that is much too slow, or much too quick, fails both and fails here even
when it does the right things.
"""
import difflib
import sys

ABSOLUTE = 0.150  # seconds
RELATIVE = 0.10


def read(path):
    events = []
    with open(path, encoding="latin-1", newline="") as f:
        for number, raw in enumerate(f.read().replace("\r", "").split("\n"), 1):
            if not raw:
                continue
            seconds, _, event = raw.partition(" ")
            try:
                events.append((float(seconds), event, number))
            except ValueError:
                events.append((None, raw, number))
    return events


def allowed(expected_gap):
    return max(ABSOLUTE, RELATIVE * abs(expected_gap))


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    want, got = read(argv[1]), read(argv[2])
    want_events = [e for _, e, _ in want]
    got_events = [e for _, e, _ in got]
    if want_events != got_events:
        print("--- expected (times aside) / +++ seen on the desk")
        sys.stdout.writelines(line + "\n" for line in
                              list(difflib.unified_diff(want_events, got_events, lineterm=""))[2:])
        return 1
    if any(t is None for t, _, _ in got):
        print("the desk printed a line without a time")
        return 1
    late = []
    worst = (0.0, 0)
    previous_want = previous_got = 0.0
    for (tw, event, _), (tg, _, number) in zip(want, got):
        expected_gap, seen_gap = tw - previous_want, tg - previous_got
        off = min(abs(seen_gap - expected_gap), abs(tg - tw))
        worst = max(worst, (off, number))
        if off > allowed(expected_gap):
            late.append(f"line {number}: {event[:70]!r}: at {tg:.3f} s, {seen_gap:.3f} s after the event "
                        f"before it; expected at {tw:.3f} s, {expected_gap:.3f} s after it "
                        f"(within {allowed(expected_gap):.3f} s)")
        previous_want, previous_got = tw, tg
    if late:
        print("the events are right, but their times are not:")
        print("\n".join(late))
        return 1
    if got:
        print(f"times within {worst[0]:.3f} s of the expected ones (the largest difference at line {worst[1]})")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
