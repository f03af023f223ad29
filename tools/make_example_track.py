#!/usr/bin/env python3
"""Writes the example track "bubble" into copy/: its track file and its two pictures.

The track is a small closed one-lane oval laid the way the editor lays pieces: a start grid
heading right, a three-unit straight, four right-hand 96-px turns, a five- and a two-unit
straight back, and four more turns to the start. Run from anywhere:

    python3 tools/make_example_track.py [--out DIR]

The pictures are drawn as SVG and rasterised with rsvg-convert, like the game's other art
(tools/art/README.md): the preview is 480 x 320, the minimap the play room (78 x 47 units of
64 px) divided by 20 and rounded to whole pixels.
"""

from __future__ import annotations

import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(HERE, "art"))

from svgkit import Canvas, num, rasterise  # noqa: E402
import style as S  # noqa: E402

NAME = "bubble"
UNIT = 64
ROOM_W, ROOM_H = 78 * UNIT, 47 * UNIT
MINIMAP_DIVISOR = 20
PREVIEW = (480, 320)
MINIMAP = (round(ROOM_W / MINIMAP_DIVISOR), round(ROOM_H / MINIMAP_DIVISOR))  # 250 x 150
START = (40 * UNIT, 22 * UNIT)  # the start grid's origin, on the editor's 64-px grid
START_HEADING = 0
TURN_RADIUS = 96
SLOT_OFFSET = 16.5

# Picture transforms (rotation, x scale, y scale, frame) of a right 45-degree turn by its entry
# heading, as the editor gives them.
RIGHT_TURN_POSE = {
    0: (0, -1, 1, 0), 45: (0, 1, 1, 0), 90: (0, 1, 1, 1), 135: (90, 1, 1, 0),
    180: (0, 1, -1, 0), 225: (90, 1, -1, 1), 270: (180, 1, 1, 1), 315: (0, -1, 1, 1),
}

DIAG = 1 / math.sqrt(2)


def forward(d: int) -> tuple[float, float]:
    return {0: (1, 0), 45: (DIAG, -DIAG), 90: (0, -1), 135: (-DIAG, -DIAG), 180: (-1, 0),
            225: (-DIAG, DIAG), 270: (0, 1), 315: (DIAG, DIAG)}[d]


def right_of(d: int) -> tuple[float, float]:
    return {0: (0, 1), 45: (DIAG, DIAG), 90: (1, 0), 135: (DIAG, -DIAG), 180: (0, -1),
            225: (-DIAG, -DIAG), 270: (-1, 0), 315: (-DIAG, DIAG)}[d]


def scaled(v: tuple[float, float], k: float) -> tuple[float, float]:
    """The unit vector v times k. On a diagonal an axis part of a length is the length divided
    by the root of two (67.88225099390856 for 96), as the editor computes it."""
    def part(c: float) -> float:
        if c == 0:
            return 0.0
        if abs(c) == 1:
            return c * k
        return math.copysign(k / math.sqrt(2), c)
    return part(v[0]), part(v[1])


def lay_track() -> tuple[list[dict], dict]:
    """The pieces of the lane in driving order and the editor state after the last one."""
    pieces = []
    x, y = START
    d = START_HEADING
    pieces.append(dict(name="obj_grid1", x=x, y=y, angle=d, xs=1, ys=1, frame=0, grad=d,
                       t_dir=d, tx=0, ty=0, kerbs=0))

    def straight(name: str, length: int) -> None:
        nonlocal x, y
        fx, fy = scaled(forward(d), length)
        x, y = x + fx, y + fy
        pieces.append(dict(name=name, x=x, y=y, angle=d, xs=1, ys=1, frame=0, grad=d, t_dir=d,
                           tx=0, ty=0, kerbs=0))

    def right_turn() -> None:
        nonlocal x, y, d
        sx, sy = scaled(right_of(d), TURN_RADIUS)
        ox, oy = x + sx, y + sy
        d2 = (d - 45) % 360
        tx, ty = scaled(right_of(d2), TURN_RADIUS)
        tx, ty = -tx, -ty
        angle, xs, ys, frame = RIGHT_TURN_POSE[d]
        pieces.append(dict(name="obj_turn2", x=ox, y=oy, angle=angle, xs=xs, ys=ys, frame=frame,
                           grad=d, t_dir=d2, tx=tx, ty=ty, kerbs=1))
        x, y, d = ox + tx, oy + ty, d2

    straight("obj_rak3", 3 * UNIT)
    for _ in range(4):
        right_turn()
    straight("obj_rak5", 5 * UNIT)
    straight("obj_rak2", 2 * UNIT)
    for _ in range(4):
        right_turn()
    last = pieces[-1]
    state = dict(this_x=x, this_y=y, dir=d, temp_x=last["tx"], temp_y=last["ty"])
    return pieces, state


def fmt(v: float) -> str:
    """A number as the track file holds it: whole values without a fraction, others in the
    shortest form that reads back exactly."""
    if float(v) == int(v):
        return str(int(v))
    return repr(float(v))


def track_file(pieces: list[dict], state: dict) -> str:
    lines = [
        "1",  # lanes
        "0", "0", "0",  # rail colour, kerb colour, ground
        fmt(state["this_x"]), fmt(state["this_y"]), fmt(state["dir"]),
        fmt(state["temp_x"]), fmt(state["temp_y"]),
        "0",  # the editor's lane
        "1",  # complete
        "4",  # grid spots
        "",
        str(len(pieces)),
    ]
    for p in pieces:
        lines += [p["name"], fmt(p["x"]), fmt(p["y"]), fmt(p["angle"]), fmt(p["xs"]),
                  fmt(p["ys"]), fmt(p["frame"]), "r", fmt(p["grad"]), "0", fmt(p["t_dir"]),
                  fmt(p["tx"]), fmt(p["ty"]), fmt(p["kerbs"])]
    lines += ["", "0", "0"]  # scenery: running number, count
    return "\n".join(lines) + "\n"


# ---- pictures -------------------------------------------------------------------------------

def oval_path(inset: float, k: float, ox: float, oy: float) -> str:
    """The lane's centre line pushed `inset` px outward (negative: inward), as an SVG path in
    picture pixels (world * k + offset)."""
    x0, x1 = START[0] - 4 * UNIT, START[0] + 3 * UNIT  # ends of the straights
    top = START[1]
    r = TURN_RADIUS + inset
    cy = top + TURN_RADIUS
    def p(wx: float, wy: float) -> str:
        return f"{num(wx * k + ox)} {num(wy * k + oy)}"
    rk = num(r * k)
    return (f"M{p(x0, cy - r)} L{p(x1, cy - r)} A{rk} {rk} 0 0 1 {p(x1, cy + r)} "
            f"L{p(x0, cy + r)} A{rk} {rk} 0 0 1 {p(x0, cy - r)} Z")


def draw_track(c: Canvas, k: float, detail: bool) -> None:
    cx = START[0] - UNIT / 2  # centre of the oval
    cy = START[1] + TURN_RADIUS
    ox, oy = c.width / 2 - cx * k, c.height / 2 - cy * k
    centre = oval_path(0, k, ox, oy)
    if detail:
        c.path(centre, fill="none", stroke=S.LANE_LINE, stroke_opacity=0.6,
               stroke_width=(UNIT + 6) * k)
    c.path(centre, fill="none", stroke=S.ASPHALT, stroke_width=UNIT * k)
    if not detail:
        return
    for side in (-SLOT_OFFSET, SLOT_OFFSET):
        slot = oval_path(side, k, ox, oy)
        c.path(slot, fill="none", stroke=S.RAIL, stroke_width=5 * k)
        c.path(slot, fill="none", stroke=S.SLOT, stroke_width=3 * k)
    # The chequered start/finish line at point 240 of the grid piece.
    line_x = (START[0] - 4 * UNIT + 240) * k + ox
    top = (START[1] - UNIT / 2) * k + oy
    cell = UNIT * k / 8
    for row in range(8):
        for col in range(2):
            colour = S.INK if (row + col) % 2 else S.LANE_LINE
            c.rect(line_x + col * cell, top + row * cell, cell, cell, fill=colour)
    # The grid boxes behind the line, one per slot for each start spot.
    for spot in (175, 110, 45):
        bx = (START[0] - 4 * UNIT + spot) * k + ox
        for side in (-SLOT_OFFSET, SLOT_OFFSET):
            by = (START[1] + side) * k + oy
            c.rect(bx - 7 * k, by - 9 * k, 14 * k, 18 * k, fill="none", stroke=S.LANE_LINE,
                   stroke_width=1.5)


def preview(c: Canvas) -> None:
    c.rect(0, 0, c.width, c.height, fill=S.GRASS)
    for _ in range(260):
        x, y = c.rng.uniform(0, c.width), c.rng.uniform(0, c.height)
        tint = S.GRASS_LIGHT if c.rng.random() < 0.5 else S.GRASS_DARK
        c.circle(x, y, c.rng.uniform(2, 7), fill=tint, opacity=0.35)
    draw_track(c, 0.6, True)
    # A little scenery inside the oval, seen from above.
    for tx, ty, r in ((-60, 0, 14), (-28, 8, 11), (40, -4, 13)):
        c.circle(c.width / 2 + tx + 4, c.height / 2 + ty + 4, r, fill="#000000", opacity=0.3)
        c.circle(c.width / 2 + tx, c.height / 2 + ty, r, fill=S.FOLIAGE, stroke=S.INK,
                 stroke_width=1.5)
        c.circle(c.width / 2 + tx - r / 3, c.height / 2 + ty - r / 3, r / 2.5,
                 fill=S.FOLIAGE_LIGHT)


def minimap(c: Canvas) -> None:
    # Transparent ground; the pieces at one twentieth of the room, centred as in the room.
    k = 1 / MINIMAP_DIVISOR
    cx, cy = START[0] - UNIT / 2, START[1] + TURN_RADIUS
    with c.group(transform=f"translate({num((cx - ROOM_W / 2) * k)} "
                           f"{num((cy - ROOM_H / 2) * k)})"):
        draw_track(c, k, False)


def render(draw, size: tuple[int, int], name: str) -> bytes:
    c = Canvas(size[0], size[1], prefix="t_", seed_text=name)
    draw(c)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" '
           f'viewBox="0 0 {size[0]} {size[1]}"><defs>{c.defs_text()}</defs>{c.body()}</svg>\n')
    return rasterise(svg, size[0], size[1])


def write(path: str, data: bytes) -> None:
    if os.path.exists(path):
        with open(path, "rb") as fh:
            if fh.read() == data:
                return
    with open(path, "wb") as fh:
        fh.write(data)
    print("wrote", os.path.relpath(path, ROOT))


def main() -> None:
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(ROOT, "copy"))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    pieces, state = lay_track()
    write(os.path.join(args.out, NAME + ".map"), track_file(pieces, state).encode())
    write(os.path.join(args.out, NAME + ".png"), render(preview, PREVIEW, NAME))
    write(os.path.join(args.out, NAME + "_map.png"), render(minimap, MINIMAP, NAME + "_map"))


if __name__ == "__main__":
    main()
