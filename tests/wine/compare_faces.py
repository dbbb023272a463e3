#!/usr/bin/env python3
"""Holds the test desk's pictures of a scenario to the simulated desktop's at
the program's buttons.

    compare_faces.py SCENARIO EXPECTED DESK_FOLDER REFERENCE_FOLDER BUTTON...

For each picture the scenario's screenshot lines take (FILE.png [Form1|Form2])
and the reference folder holds, the picture the desk wrote into DESK_FOLDER
must show each BUTTON of that window with the same pixels as the reference,
but for what each desktop draws its own way:
  - the caption's letters, in each desktop's own font: they lie inside the
    focus rectangle of the program's button types (at least 7 pixels in from
    the left and top, 6 from the right and bottom), which is left out; the
    focus frame itself, the bevels, gradients and fills around it are held;
  - the corners the button's shape cuts away, 2 by 2 pixels at each, where
    the window behind shows in its own colours.
Where each button stands comes from the scenario's expected transcript, the
lines of `state Form1` and `state Form2` (the client area's size, and each
control's place in it); where the client area stands in a picture, from the
picture's size: the frame is as wide at the bottom as at the sides.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from compare_png import read_png  # noqa: E402


def geometry(expected):
    """{window: ((client width, height), {control: (x, y, w, h)})} from the state lines."""
    places = {}
    with open(expected, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"^\S+ state (Form[12]) client (\d+)x(\d+) dpi \d+$", line.rstrip("\n"))
            if m:
                places.setdefault(m[1], [(int(m[2]), int(m[3])), {}])
                continue
            m = re.match(r"^\S+ state (Form[12]) (\w+) (-?\d+),(-?\d+) (\d+)x(\d+)$", line.rstrip("\n"))
            if m and m[1] in places:
                places[m[1]][1].setdefault(m[2], tuple(int(v) for v in m.group(3, 4, 5, 6)))
    return places


def pictures(scenario):
    """[(file, window)] of the screenshot lines."""
    shots = []
    with open(scenario, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"^screenshot (.+?\.png)(?: (Form[12]))?$", line.rstrip("\n"))
            if m:
                shots.append((m[1], m[2] or "Form1"))
    return shots


def compared(x, y, w, h):
    """Whether a pixel of a w x h button is held to the reference."""
    if 7 <= x <= w - 7 and 7 <= y <= h - 7:
        return False  # the caption's letters
    near_x, near_y = min(x, w - 1 - x), min(y, h - 1 - y)
    return not (near_x < 2 and near_y < 2)  # a corner the shape may cut


def client_origin(width, height, client):
    side = (width - client[0]) // 2
    return side, height - client[1] - side


def main(argv):
    if len(argv) < 6:
        print(__doc__.strip().splitlines()[3].strip(), file=sys.stderr)
        return 2
    scenario, expected, desk_folder, reference_folder, buttons = argv[1], argv[2], argv[3], argv[4], argv[5:]
    places = geometry(expected)
    failures, checked = [], 0
    for name, window in pictures(scenario):
        reference_path = os.path.join(reference_folder, name)
        if not os.path.exists(reference_path):
            continue
        if window not in places:
            failures.append(f"{name}: the expected transcript has no state {window} lines to place its buttons")
            continue
        client, controls = places[window]
        seen_path = os.path.join(desk_folder, name)
        if not os.path.exists(seen_path):
            failures.append(f"{name}: the desk wrote no such picture into {desk_folder}")
            continue
        sw, sh, seen = read_png(seen_path)
        rw, rh, reference = read_png(reference_path)
        so, ro = client_origin(sw, sh, client), client_origin(rw, rh, client)
        for button in buttons:
            if button not in controls:
                continue
            bx, by, bw, bh = controls[button]
            for y in range(bh):
                for x in range(bw):
                    if not compared(x, y, bw, bh):
                        continue
                    a = seen[so[1] + by + y][so[0] + bx + x]
                    b = reference[ro[1] + by + y][ro[0] + bx + x]
                    if a != b:
                        failures.append(f"{name}: {button} at ({x}, {y}) of the button shows {a} on the test desk, "
                                        f"{b} on the simulated desktop")
                        break
                else:
                    continue
                break
            checked += 1
    for failure in failures:
        print(failure)
    if failures:
        return 1
    if checked == 0:
        print("no button was compared: no picture of the scenario has a reference")
        return 1
    print(f"{checked} buttons in the pictures of {os.path.basename(scenario)} as the simulated desktop shows them")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
