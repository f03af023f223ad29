"""Track side: kerbs in four colour schemes and the guard rails of the turns (light, tinted by the game)"""

from __future__ import annotations

import math

from svgkit import Canvas, Sprite, darken, lighten, num
import style as S

ORDER = 31

# Figures shared with the piece pictures (sheets/track_pieces.py): the lane's band is 64 px wide
# around its centre line, turns keep a 3 px margin in their frames.
HALF = 32
MARGIN = 3
TURN_RADII = {2: 96, 3: 160, 4: 224, 5: 288, 6: 352}
TURN_ARCS = [(90.0, 135.0), (135.0, 180.0)]
HAIRPIN_R = 64

# Kerbs: a 10 px strip that touches the band's edge, in blocks of two colours.
KERB_W = 10
KERB_BLOCK = 16
# Transparent rows above the kerb in its frame: the four colour frames lie one above the other,
# and a smoothed texture must not pull one frame's colour into the next one's edge.
KERB_PAD = 2
# kerb_colour 0..3
KERB_SCHEMES = [
    (S.KERB_RED, S.KERB_WHITE),
    (S.BLUE, S.KERB_WHITE),
    ("#FDD835", "#2A2D33"),
    (S.GREEN, S.KERB_WHITE),
]
KERB_LETTERS = "abcd"

# Guard rails: a 6 px steel band 2 px outside the band's outer edge, with posts behind it. Drawn
# in light greys only (every channel 200 or more), since the game tints them.
RAIL_GAP = 2
RAIL_W = 6
RAIL_FACE = "#E6EAEE"
RAIL_EDGE = "#CBD1D8"
RAIL_POST = "#D2D7DD"


def polar(ox: float, oy: float, r: float, deg: float) -> tuple[float, float]:
    a = math.radians(deg)
    return ox + r * math.cos(a), oy - r * math.sin(a)


def sector_path(ox: float, oy: float, r1: float, r2: float, a1: float, a2: float) -> str:
    large = 1 if a2 - a1 > 180 else 0
    x1, y1 = polar(ox, oy, r2, a1)
    x2, y2 = polar(ox, oy, r2, a2)
    x3, y3 = polar(ox, oy, r1, a2)
    x4, y4 = polar(ox, oy, r1, a1)
    return (f"M{num(x1)} {num(y1)} A{num(r2)} {num(r2)} 0 {large} 0 {num(x2)} {num(y2)} "
            f"L{num(x3)} {num(y3)} A{num(r1)} {num(r1)} 0 {large} 1 {num(x4)} {num(y4)} Z")


def arc_path(ox: float, oy: float, r: float, a1: float, a2: float) -> str:
    large = 1 if a2 - a1 > 180 else 0
    x1, y1 = polar(ox, oy, r, a1)
    x2, y2 = polar(ox, oy, r, a2)
    return f"M{num(x1)} {num(y1)} A{num(r)} {num(r)} 0 {large} 0 {num(x2)} {num(y2)}"


# ---------------------------------------------------------------------------------------------
# kerbs


def kerb_straight(length: int):
    # Frame L x 44, origin (L, 44) on the lane's centre line: the kerb lies on the left of the
    # heading (frame rows 2..12), its inner edge on the band's edge.
    def draw(c: Canvas, frame: int) -> None:
        a, b = KERB_SCHEMES[frame]
        y = KERB_PAD
        for i in range(length // KERB_BLOCK):
            col = a if i % 2 == 0 else b
            c.rect(i * KERB_BLOCK, y, KERB_BLOCK, KERB_W, fill=col)
        # Lit from the top-left: a light strip along the top, shade toward the track.
        c.rect(0, y + 0.5, length, 2.5, fill=S.WHITE, opacity=0.22)
        c.rect(0, y + KERB_W - 3, length, 3, fill=S.INK, opacity=0.16)
        c.path(f"M0 {y + 0.5} H{length} M0 {y + KERB_W - 0.5} H{length}", stroke=S.INK,
               stroke_width=1, fill="none", opacity=0.8)
    return draw


def kerb_turn(radius: int, scheme: int):
    # The inside of the turn, radius R-42..R-32, arc 90..135 degrees around the origin.
    o = radius - HALF + MARGIN
    r2 = radius - HALF
    r1 = r2 - KERB_W

    def draw(c: Canvas, _: int) -> None:
        a, b = KERB_SCHEMES[scheme]
        mid = (r1 + r2) / 2
        n = max(2, 2 * round(mid * math.pi / 4 / (2 * KERB_BLOCK)))
        step = 45.0 / n
        for i in range(n):
            col = a if i % 2 == 0 else b
            c.path(sector_path(o, o, r1, r2, 90 + i * step, 90 + (i + 1) * step), fill=col,
                   stroke=col, stroke_width=0.3)
        # Light on the outer (far) edge, shade toward the track, ink edges.
        c.path(sector_path(o, o, r1 + 0.5, r1 + 3, 90, 135), fill=S.WHITE, opacity=0.22)
        c.path(sector_path(o, o, r2 - 3, r2, 90, 135), fill=S.INK, opacity=0.16)
        c.path(arc_path(o, o, r1 + 0.5, 90, 135) + " " + arc_path(o, o, r2 - 0.5, 90, 135),
               fill="none", stroke=S.INK, stroke_width=1, opacity=0.8)
    return draw


# ---------------------------------------------------------------------------------------------
# guard rails


def rail_band(c: Canvas, ox: float, oy: float, r1: float, a1: float, a2: float) -> None:
    r2 = r1 + RAIL_W
    # Posts stand behind the rail (outside), every 20 px or so.
    arc_len = math.radians(a2 - a1) * (r2 + 2)
    n = max(2, round(arc_len / 20))
    step = (a2 - a1) / n
    for i in range(n):
        ang = a1 + (i + 0.5) * step
        px, py = polar(ox, oy, r2 + 1.2, ang)
        c.circle(px, py, 2.0, fill=RAIL_POST, stroke=RAIL_EDGE, stroke_width=0.8)
    c.path(sector_path(ox, oy, r1, r2, a1, a2), fill=RAIL_FACE)
    # The top of the rail catches the light: a white line along its middle, darker rims.
    c.path(arc_path(ox, oy, r1 + RAIL_W * 0.45, a1, a2), fill="none", stroke=S.WHITE,
           stroke_width=1.6)
    c.path(arc_path(ox, oy, r1 + 0.5, a1, a2) + " " + arc_path(ox, oy, r2 - 0.5, a1, a2),
           fill="none", stroke=RAIL_EDGE, stroke_width=1)


def rail_turn(radius: int):
    o = radius + HALF + RAIL_GAP + RAIL_W + MARGIN
    r1 = radius + HALF + RAIL_GAP

    def draw(c: Canvas, frame: int) -> None:
        a1, a2 = TURN_ARCS[frame]
        ext = math.degrees(1.0 / r1)
        rail_band(c, o, o, r1, a1 - ext, a2 + ext)
    return draw


HAIRPIN_RAIL_R = HAIRPIN_R + RAIL_GAP
HAIRPIN_RAIL_OUT = HAIRPIN_RAIL_R + RAIL_W
HAIRPIN_C = (MARGIN, HAIRPIN_RAIL_OUT + MARGIN)
HAIRPIN_SIZE = (HAIRPIN_RAIL_OUT + 2 * MARGIN, 2 * HAIRPIN_RAIL_OUT + 2 * MARGIN)
HAIRPIN_ORIGIN = (HAIRPIN_C[0] + HAIRPIN_R, HAIRPIN_C[1])


def rail_hairpin(c: Canvas, _: int) -> None:
    rail_band(c, HAIRPIN_C[0], HAIRPIN_C[1], HAIRPIN_RAIL_R, -90, 90)


# ---------------------------------------------------------------------------------------------

ASSETS = []
for _k, _len in enumerate((64, 128, 192, 256, 320), start=1):
    _h = HALF + KERB_W + KERB_PAD
    ASSETS.append(Sprite(f"spr_kerb{_k}", (_len, _h), kerb_straight(_len), frames=4, cols=1,
                         origin=(_len, _h), mask="none"))
for _k, _r in TURN_RADII.items():
    _s = _r - HALF + 2 * MARGIN
    for _scheme, _letter in enumerate(KERB_LETTERS):
        ASSETS.append(Sprite(f"spr_kerb_turn{_k}{_letter}", (_s, _s), kerb_turn(_r, _scheme),
                             origin=(_s - MARGIN, _s - MARGIN), mask="none"))
ASSETS.append(Sprite("spr_rail1", HAIRPIN_SIZE, rail_hairpin, origin=HAIRPIN_ORIGIN,
                     mask="precise", tintable=True))
for _k, _r in TURN_RADII.items():
    _s = _r + HALF + RAIL_GAP + RAIL_W + 2 * MARGIN
    ASSETS.append(Sprite(f"spr_rail{_k}", (_s, _s), rail_turn(_r), frames=2,
                         origin=(_s - MARGIN, _s - MARGIN), mask="precise", tintable=True))
