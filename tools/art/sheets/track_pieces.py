"""Track pieces: straights, filler, grid, crossover and junctions, hairpin and turns, their collision shapes and minimap pictures"""

from __future__ import annotations

import math

from svgkit import Canvas, Sprite, darken, lighten, num
import style as S

ORDER = 30

# Every piece is drawn at heading 0: the lane runs toward +x, its left is up. The asphalt band of
# a lane is exactly 64 px wide (LANE_SPACING, so parallel lanes touch and never overlap); the two
# slots lie 16.5 px either side of the centre line (33 px apart).
HALF = 32
SLOT = 16.5
GROOVE_W = 3.0       # the slot itself
GAP_W = 5.0          # groove plus the asphalt strip between groove and braid
BRAID_W = 7.8        # groove, strips and the two metal braids
EDGE_LINE = 3.75     # white edge line, this far inside the band's edge
EDGE_LINE_W = 1.5
MARGIN = 3           # turns: transparent margin around the band inside the frame
OVERDRAW = 1.5       # turns draw this far past their ends, over the neighbour, so no seam shows

STRAIGHTS = {"spr_rak1": 64, "spr_rak2": 128, "spr_rak3": 192, "spr_rak4": 256,
             "spr_rak5": 320, "spr_rakhalv": 32}
TURN_RADII = {2: 96, 3: 160, 4: 224, 5: 288, 6: 352}
# Frame 0 of a turn is the arc from straight above its centre to up-left, frame 1 from there to
# straight left (degrees, counter-clockwise on the screen).
TURN_ARCS = [(90.0, 135.0), (135.0, 180.0)]

# Start spots of a grid piece, as points along its rows where the race lines the cars up: left
# slot at 240 and 110, right slot at 175 and 45; the start/finish line at point 240.
GRID_SPOTS = [(240, -1), (175, 1), (110, -1), (45, 1)]
START_LINE_POINT = 240


# ---------------------------------------------------------------------------------------------
# geometry helpers


def polar(ox: float, oy: float, r: float, deg: float) -> tuple[float, float]:
    a = math.radians(deg)
    return ox + r * math.cos(a), oy - r * math.sin(a)


def sector_path(ox: float, oy: float, r1: float, r2: float, a1: float, a2: float) -> str:
    """The band between radii r1 and r2 from angle a1 to a2 (counter-clockwise on the screen)."""
    large = 1 if a2 - a1 > 180 else 0
    x1, y1 = polar(ox, oy, r2, a1)
    x2, y2 = polar(ox, oy, r2, a2)
    d = f"M{num(x1)} {num(y1)} A{num(r2)} {num(r2)} 0 {large} 0 {num(x2)} {num(y2)} "
    if r1 <= 0:
        return d + f"L{num(ox)} {num(oy)} Z"
    x3, y3 = polar(ox, oy, r1, a2)
    x4, y4 = polar(ox, oy, r1, a1)
    return d + f"L{num(x3)} {num(y3)} A{num(r1)} {num(r1)} 0 {large} 1 {num(x4)} {num(y4)} Z"


def arc_path(ox: float, oy: float, r: float, a1: float, a2: float) -> str:
    large = 1 if a2 - a1 > 180 else 0
    x1, y1 = polar(ox, oy, r, a1)
    x2, y2 = polar(ox, oy, r, a2)
    return f"M{num(x1)} {num(y1)} A{num(r)} {num(r)} 0 {large} 0 {num(x2)} {num(y2)}"


def clip(c: Canvas, d: str) -> str:
    cid = c.uid("clip")
    c.defs(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
    return f"url(#{cid})"


# ---------------------------------------------------------------------------------------------
# the running surface


def asphalt(c: Canvas, box: tuple[float, float, float, float], density: float = 0.09) -> None:
    """Asphalt with a faint grain over the box (x, y, w, h); the caller clips it."""
    x, y, w, h = box
    c.rect(x, y, w, h, fill=S.ASPHALT)
    # Grain: specks a little lighter and darker than the surface, a few per cent opaque.
    n = int(w * h * density)
    light, dark = lighten(S.ASPHALT, 0.35), darken(S.ASPHALT, 0.45)
    parts = {light: [], dark: []}
    for _ in range(n):
        px, py = x + c.rng.random() * w, y + c.rng.random() * h
        s = 0.8 + c.rng.random() * 0.9
        parts[light if c.rng.random() < 0.5 else dark].append(
            f"M{num(px)} {num(py)}h{num(s)}v{num(s)}h{num(-s)}z")
    for col, ds in parts.items():
        c.path("".join(ds), fill=col, opacity=0.10)
    # A few larger, softer blotches break up big areas.
    for _ in range(max(1, int(w * h / 2500))):
        px, py = x + c.rng.random() * w, y + c.rng.random() * h
        c.ellipse(px, py, 6 + c.rng.random() * 10, 3 + c.rng.random() * 5,
                  fill=S.ASPHALT_DARK if c.rng.random() < 0.6 else S.ASPHALT_LIGHT,
                  opacity=0.10)


def slots(c: Canvas, paths: list[str]) -> None:
    """Slot grooves along the given paths: metal braids on both sides of a dark groove. All
    braids first, then the strips, then the grooves, so crossing slots stay clean."""
    for d in paths:
        c.path(d, fill="none", stroke=S.RAIL, stroke_width=BRAID_W, stroke_linecap="butt")
    for d in paths:
        c.path(d, fill="none", stroke=S.ASPHALT, stroke_width=GAP_W, stroke_linecap="butt")
    for d in paths:
        c.path(d, fill="none", stroke=S.SLOT, stroke_width=GROOVE_W, stroke_linecap="butt")
    # No light and shade across a groove: pieces are turned and mirrored every way, and the
    # grooves of neighbouring pieces must look alike at every joint.


def edge_lines(c: Canvas, paths: list[str], dark_paths: list[str]) -> None:
    """The painted white edge lines and the darker rim of the band."""
    for d in dark_paths:
        c.path(d, fill="none", stroke=S.ASPHALT_DARK, stroke_width=1.2)
    for d in paths:
        c.path(d, fill="none", stroke=S.LANE_LINE, stroke_width=EDGE_LINE_W, opacity=0.6)


# ---------------------------------------------------------------------------------------------
# straight-type pieces: frame L x 64, origin (L, 32), the band fills the frame


def hline(x1: float, x2: float, y: float) -> str:
    return f"M{num(x1)} {num(y)} H{num(x2)}"


def straight_base(c: Canvas, length: float, x0: float = 0, edge_gaps=()) -> None:
    """Asphalt, edge lines of a straight from x0 to x0 + length. edge_gaps: (side, x1, x2)
    stretches where a painted edge line is left out (side -1 top, +1 bottom)."""
    asphalt(c, (x0, 0, length, 64))
    lines, rims = [], []
    for side in (-1, 1):
        y_line = 32 + side * (HALF - EDGE_LINE)
        y_rim = 32 + side * (HALF - 0.6)
        cuts = sorted((a, b) for s, a, b in edge_gaps if s == side)
        x = x0
        for a, b in cuts + [(x0 + length, x0 + length)]:
            if a > x:
                lines.append(hline(x, a, y_line))
                rims.append(hline(x, a, y_rim))
            x = max(x, b)
    edge_lines(c, lines, rims)


def straight(length: int):
    def draw(c: Canvas, _: int) -> None:
        straight_base(c, length)
        slots(c, [hline(0, length, 32 - SLOT), hline(0, length, 32 + SLOT)])
    return draw


def filler(c: Canvas, frame: int) -> None:
    # Frame f: a straight f px long ending at the origin (64, 32); frame 0 a whole unit.
    length = frame if frame > 0 else 64
    x0 = 64 - length
    with c.group(clip_path=clip(c, f"M{x0} 0 H64 V64 H{x0} Z")):
        straight_base(c, length, x0)
        slots(c, [hline(x0, 64, 32 - SLOT), hline(x0, 64, 32 + SLOT)])


def grid_box(c: Canvas, x: float, y: float) -> None:
    """A painted grid box around the spot (x, y) of a slot: a bar across in front of the car and
    two side lines running back."""
    front, back, half = x + 14, x - 24, 12
    d = (f"M{num(back)} {num(y - half)} H{num(front)} V{num(y + half)} H{num(back)}")
    c.path(d, fill="none", stroke=S.LANE_LINE, stroke_width=2, opacity=0.85,
           stroke_linejoin="miter")


def grid_piece(start_line: bool):
    def draw(c: Canvas, _: int) -> None:
        length = 256
        straight_base(c, length)
        for point, side in GRID_SPOTS:
            grid_box(c, point, 32 + side * SLOT)
        if start_line:
            # Chequered start/finish line across the lane, centred on point 240.
            sq = 4
            x = START_LINE_POINT - sq
            c.rect(x, 0, 2 * sq, 64, fill=S.LANE_LINE)
            cells = []
            for row in range(64 // sq):
                for col in range(2):
                    if (row + col) % 2 == 0:
                        cells.append(f"M{x + col * sq} {row * sq}h{sq}v{sq}h{-sq}z")
            c.path("".join(cells), fill=S.INK)
        slots(c, [hline(0, length, 32 - SLOT), hline(0, length, 32 + SLOT)])
    return draw


def crossover(c: Canvas, _: int) -> None:
    # Rows 2 and 3 change slot over the middle 160 px: straight in the slot for 16 px at each
    # end, a straight crossing between.
    straight_base(c, 192)
    top, bottom = 32 - SLOT, 32 + SLOT
    # The crossing grooves only where they leave the slots: a groove painted twice over the
    # slots would antialias its edges differently from the neighbouring pieces'.
    slots(c, [
        hline(0, 192, top), hline(0, 192, bottom),
        f"M16 {top} L176 {bottom}",
        f"M16 {bottom} L176 {top}",
    ])


def junction(sides: tuple[int, ...]):
    """Junction grooves toward the neighbour lane on each given side (+1 right/bottom, -1
    left/top). The leaving row runs from the slot near the entry to the band's edge at the
    middle (x 96) and on into the neighbour's slot; the arrival row comes from the neighbour's
    slot through the same point into this slot at the exit. Drawn as the two straight lines
    through the edge point and clipped to the band, they form a V whose tip touches the edge;
    the partner's V completes the crossing."""
    def draw(c: Canvas, _: int) -> None:
        gaps = [(s, 70, 122) for s in sides]
        straight_base(c, 192, edge_gaps=gaps)
        paths = [hline(0, 192, 32 - SLOT), hline(0, 192, 32 + SLOT)]
        for s in sides:
            mine = 32 + s * SLOT
            theirs = 32 + s * (64 - SLOT)
            edge = 32 + s * HALF
            paths.append(f"M15 {num(mine)} L96 {num(edge)} L177 {num(theirs)}")
            paths.append(f"M15 {num(theirs)} L96 {num(edge)} L177 {num(mine)}")
        with c.group(clip_path=clip(c, "M0 0 H192 V64 H0 Z")):
            slots(c, paths)
    return draw


# ---------------------------------------------------------------------------------------------
# turns: the origin is the arc centre; a 45-degree turn's band lies between R - 32 and R + 32


def turn_frame_size(radius: int) -> int:
    return radius + HALF + 2 * MARGIN


def turn_origin(radius: int) -> int:
    return radius + HALF + MARGIN


def turn(radius: int):
    o = turn_origin(radius)
    r1, r2 = radius - HALF, radius + HALF

    def draw(c: Canvas, frame: int) -> None:
        a1, a2 = TURN_ARCS[frame]
        ext = math.degrees(OVERDRAW / r1)
        region = sector_path(o, o, r1 - 0.5, r2 + 0.5, a1 - ext, a2 + ext)
        with c.group(clip_path=clip(c, region)):
            asphalt(c, (0, 0, c.width, c.height))
            b1, b2 = a1 - 2 * ext, a2 + 2 * ext
            edge_lines(c, [arc_path(o, o, r1 + EDGE_LINE, b1, b2),
                           arc_path(o, o, r2 - EDGE_LINE, b1, b2)],
                       [arc_path(o, o, r1 + 0.6, b1, b2), arc_path(o, o, r2 - 0.6, b1, b2)])
            slots(c, [arc_path(o, o, radius - SLOT, b1, b2),
                      arc_path(o, o, radius + SLOT, b1, b2)])
    return draw


# The hairpin: a half disc of radius 64 around C, on the forward side; C lies 64 px behind the
# origin (the origin is the tip of the half disc on the centre line of the entry... exit pair).
HAIRPIN_R = 64
HAIRPIN_C = (MARGIN, HAIRPIN_R + MARGIN)
HAIRPIN_SIZE = (HAIRPIN_R + 2 * MARGIN, 2 * HAIRPIN_R + 2 * MARGIN)
HAIRPIN_ORIGIN = (HAIRPIN_C[0] + HAIRPIN_R, HAIRPIN_C[1])


def hairpin(c: Canvas, _: int) -> None:
    cx, cy = HAIRPIN_C
    r = HAIRPIN_R
    region = (f"M{num(cx)} {num(cy - r - 0.5)} A{num(r + 0.5)} {num(r + 0.5)} 0 0 1 "
              f"{num(cx)} {num(cy + r + 0.5)} H{num(cx - OVERDRAW)} V{num(cy - r - 0.5)} Z")
    with c.group(clip_path=clip(c, region)):
        asphalt(c, (0, 0, c.width, c.height))
        lo, hi = -92, 92
        # The inner edges of the entry and the exit meet around C in a small half circle.
        edge_lines(c, [arc_path(cx, cy, r - EDGE_LINE, lo, hi), arc_path(cx, cy, EDGE_LINE, lo, hi)],
                   [arc_path(cx, cy, r - 0.6, lo, hi)])
        slots(c, [arc_path(cx, cy, HALF - SLOT, lo, hi), arc_path(cx, cy, HALF + SLOT, lo, hi)])


# ---------------------------------------------------------------------------------------------
# collision shapes of the turns: a pixel is solid when its whole square lies inside the band


def mask_rows(w: int, h: int, inside) -> list[tuple[int, int, int]]:
    """Runs (y, x1, x2) of pixels for which inside(x, y) holds for the pixel square at x, y."""
    runs = []
    for y in range(h):
        x = 0
        while x < w:
            if inside(x, y):
                x1 = x
                while x < w and inside(x, y):
                    x += 1
                runs.append((y, x1, x))
            else:
                x += 1
    return runs


def draw_runs(c: Canvas, runs) -> None:
    d = "".join(f"M{x1} {y}H{x2}V{y + 1}H{x1}z" for y, x1, x2 in runs)
    c.path(d, fill=S.WHITE, shape_rendering="crispEdges")


def square_in_band(px: int, py: int, ox: float, oy: float, r1: float, r2: float,
                   a1: float, a2: float) -> bool:
    corners = [(px - ox, oy - py), (px + 1 - ox, oy - py), (px - ox, oy - py - 1),
               (px + 1 - ox, oy - py - 1)]
    # farthest corner within r2, nearest point of the square at least r1
    if max(x * x + y * y for x, y in corners) > r2 * r2 + 1e-9:
        return False
    nx = min(max(0.0, px - ox), px + 1 - ox)
    ny = min(max(0.0, oy - py - 1), oy - py)
    if nx * nx + ny * ny < r1 * r1 - 1e-9:
        return False
    ua = (math.cos(math.radians(a1)), math.sin(math.radians(a1)))
    ub = (math.cos(math.radians(a2)), math.sin(math.radians(a2)))
    for x, y in corners:
        if ua[0] * y - ua[1] * x < -1e-9:   # left of the start ray
            return False
        if x * ub[1] - y * ub[0] < -1e-9:   # right of the end ray
            return False
    return True


def turn_mask(radius: int):
    o = turn_origin(radius)

    def draw(c: Canvas, frame: int) -> None:
        a1, a2 = TURN_ARCS[frame]
        draw_runs(c, mask_rows(c.width, c.height, lambda x, y: square_in_band(
            x, y, o, o, radius - HALF, radius + HALF, a1, a2)))
    return draw


def hairpin_mask(c: Canvas, _: int) -> None:
    cx, cy = HAIRPIN_C
    draw_runs(c, mask_rows(c.width, c.height, lambda x, y: square_in_band(
        x, y, cx, cy, 0, HAIRPIN_R, -90, 90)))


# ---------------------------------------------------------------------------------------------
# minimap pictures: the pieces at one sixteenth of their size, light on transparent

MINI = 16
MINI_FILL = S.LANE_LINE
MINI_EDGE = S.INK


def mini_straight(c: Canvas, frame: int) -> None:
    # frames 0..4: 1..5 units; frame 5: the start/finish piece (four units with a red mark)
    units = frame + 1 if frame < 5 else 4
    w = units * 64 / MINI
    x0 = 20 - w
    c.rect(x0, 0, w, 4, fill=MINI_FILL)
    c.path(f"M{num(x0)} 0.35 H20 M{num(x0)} 3.65 H20", stroke=MINI_EDGE, stroke_width=0.7,
           opacity=0.55, fill="none")
    if frame == 5:
        c.rect(20 - 2, 0, 1.5, 4, fill=S.RED)


def mini_turn(radius: int):
    o = (radius + HALF) / MINI + 1
    r1, r2 = (radius - HALF) / MINI, (radius + HALF) / MINI

    def draw(c: Canvas, frame: int) -> None:
        a1, a2 = TURN_ARCS[frame]
        c.path(sector_path(o, o, r1, r2, a1, a2), fill=MINI_FILL)
        c.path(arc_path(o, o, r1 + 0.35, a1, a2) + " " + arc_path(o, o, r2 - 0.35, a1, a2),
               fill="none", stroke=MINI_EDGE, stroke_width=0.7, opacity=0.55)
    return draw


def mini_hairpin(c: Canvas, _: int) -> None:
    cx, cy, r = 1, 5, 4
    c.path(f"M{cx} {cy - r} A{r} {r} 0 0 1 {cx} {cy + r} Z", fill=MINI_FILL)
    c.path(arc_path(cx, cy, r - 0.35, -90, 90), fill="none", stroke=MINI_EDGE, stroke_width=0.7,
           opacity=0.55)


# ---------------------------------------------------------------------------------------------

ASSETS = []
for _name, _len in STRAIGHTS.items():
    ASSETS.append(Sprite(_name, (_len, 64), straight(_len), origin=(_len, 32), mask="box"))
ASSETS += [
    # One column of frames: every frame's exit end lies on the sheet's right edge, where a
    # smoothed texture does not mix in a neighbouring frame.
    Sprite("spr_rakN", (64, 64), filler, frames=64, cols=1, origin=(64, 32), mask="precise"),
    Sprite("spr_grid1", (256, 64), grid_piece(True), origin=(256, 32), mask="box"),
    Sprite("spr_grid2", (256, 64), grid_piece(False), origin=(256, 32), mask="box"),
    Sprite("spr_switch1", (192, 64), crossover, origin=(192, 32), mask="box"),
    Sprite("spr_switch2", (192, 64), junction((1,)), origin=(192, 32), mask="box"),
    Sprite("spr_switch3", (192, 64), junction((1, -1)), origin=(192, 32), mask="box"),
    Sprite("spr_turn1", HAIRPIN_SIZE, hairpin, origin=HAIRPIN_ORIGIN, mask="none"),
    Sprite("spr_turn1_mask", HAIRPIN_SIZE, hairpin_mask, origin=HAIRPIN_ORIGIN, mask="precise"),
]
for _k, _r in TURN_RADII.items():
    _s, _o = turn_frame_size(_r), turn_origin(_r)
    ASSETS.append(Sprite(f"spr_turn{_k}", (_s, _s), turn(_r), frames=2, origin=(_o, _o),
                         mask="none"))
    ASSETS.append(Sprite(f"spr_turn{_k}_mask", (_s, _s), turn_mask(_r), frames=2,
                         origin=(_o, _o), mask="precise"))
ASSETS.append(Sprite("spr_minimap_straight", (20, 4), mini_straight, frames=6, cols=1,
                     origin=(20, 2), mask="none"))
ASSETS.append(Sprite("spr_minimap_hairpin", (6, 10), mini_hairpin, origin=(5, 5), mask="none"))
for _k, _r in TURN_RADII.items():
    _s = (_r + HALF) // MINI + 2
    ASSETS.append(Sprite(f"spr_minimap_turn{_k}", (_s, _s), mini_turn(_r), frames=2,
                         origin=(_s - 1, _s - 1), mask="none"))
