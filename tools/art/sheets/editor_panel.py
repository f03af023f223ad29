"""Editor tool panel: the bottom bar and its buttons, palette tabs and slots with a picture of every piece and scenery kind, the mode tabs, zoom, remove and delete, the lane selector, kerb, rail, snap, on-top, rotate and clear buttons, the minimap frame and view marker"""

from __future__ import annotations

import math

from svgkit import Canvas, Sprite, darken, lighten, mix, num
import looks
import reuse
import style as S

ORDER = 60

# Every panel picture is drawn with its top-left corner at its tap rectangle's top-left corner
# (origin (0, 0)) and has that rectangle's size, unless its notes say otherwise; icons that the
# game turns or centres have their origin at the centre.
W = S.WHITE
ICON_SHADOW = S.SHADOW["icon"]


def icon(c: Canvas, d: str, colour: str = W, width: float = 2.4) -> None:
    looks.line_icon(c, d, colour=colour, width=width)


def filled(c: Canvas, d: str, colour: str = W, opacity: float = 1.0) -> None:
    with c.group(filter=c.shadow(*ICON_SHADOW)):
        c.path(d, fill=colour, opacity=opacity)


def key(c: Canvas, x: float, y: float, w: float, h: float, colour: str, radius: float = 8,
        disabled: bool = False) -> None:
    """A panel key: a small glossy button (STYLE: buttons) filling the box."""
    with c.group(opacity=0.5 if disabled else None):
        looks.button(c, x + 1, y + 1, w - 3, h - 3, colour=colour, radius=radius)


def well(c: Canvas, x: float, y: float, w: float, h: float, rx: float = 6,
         fill: str = S.NIGHT, opacity: float = 0.85) -> None:
    c.rect(x, y, w, h, rx=rx, fill=fill, opacity=opacity, stroke=S.INK, stroke_width=1,
           filter=c.inner_shade(1, 2, 2, 0.5))


# ---- the bottom bar (0..800 x 450..480) -------------------------------------------------------

BAR = (800, 30)


def bar(c: Canvas, _: int) -> None:
    w, h = BAR
    c.rect(0, 0, w, h, fill=c.linear([(0, S.SLATE_700, 0.94), (1, S.SLATE_900, 0.97)]))
    c.rect(0, 0, w, 1.5, fill=S.INK)
    c.rect(0, 1.5, w, 1, fill=W, opacity=0.18)
    # Grooves between the groups: help | load save test | remove | tabs.
    for x in (76, 358, 442, 503):
        c.rect(x, 6, 1, h - 10, fill=S.INK, opacity=0.6)
        c.rect(x + 1, 6, 1, h - 10, fill=W, opacity=0.08)


BARBUTTON = (60, 30)  # help, load, save


def question(c: Canvas, x: float, y: float) -> None:
    icon(c, f"M{x - 5} {y - 5} C{x - 5} {y - 11} {x + 6} {y - 11} {x + 6} {y - 5} "
            f"C{x + 6} {y - 1} {x} {y - 1} {x} {y + 3}", width=2.6)
    c.circle(x, y + 8, 1.8, fill=W)


def folder(c: Canvas, x: float, y: float, open_: bool) -> None:
    icon(c, f"M{x - 11} {y + 7} V{y - 7} h7 l2 3 h12 v4", width=2)
    if open_:
        icon(c, f"M{x - 11} {y + 7} l4 -9 h17 l-4 9 Z", width=2)
    else:
        icon(c, f"M{x - 11} {y + 7} h21 v-11", width=2)


def disk(c: Canvas, x: float, y: float) -> None:
    icon(c, f"M{x - 9} {y - 9} h14 l4 4 v14 h-18 Z", width=2)
    icon(c, f"M{x - 5} {y - 9} v5 h9 v-5 M{x - 5} {y + 9} v-6 h10 v6", width=1.8)


def barbutton(c: Canvas, frame: int) -> None:
    w, h = BARBUTTON
    key(c, 2, 2, w - 2, h - 2, [S.BLUE, S.SLATE_500, S.SLATE_500][frame])
    x, y = w / 2, h / 2 - 0.5
    if frame == 0:
        question(c, x, y)
    elif frame == 1:
        folder(c, x, y, True)
    else:
        disk(c, x, y)


TEST = (80, 30)  # frame 0: the circuit is open (the drive waits), 1: ready to drive


def wheel(c: Canvas, x: float, y: float) -> None:
    c.circle(x, y, 9, fill="none", stroke=W, stroke_width=2.4, filter=c.shadow(*ICON_SHADOW))
    icon(c, f"M{x - 9} {y - 1} h18 M{x} {y - 1} v10", width=2.2)
    c.circle(x, y - 1, 2.4, fill=W)


def test(c: Canvas, frame: int) -> None:
    w, h = TEST
    key(c, 2, 2, w - 2, h - 2, S.GREEN if frame else S.SLATE_500, disabled=frame == 0)
    wheel(c, 22, h / 2 - 0.5)
    # A chequered flag beside the wheel.
    x0, y0 = 40, 8
    with c.group(opacity=1 if frame else 0.6):
        c.rect(x0, y0, 18, 12, fill=W, stroke=S.INK, stroke_width=1)
        for row in range(3):
            for col in range(4):
                if (row + col) % 2:
                    c.rect(x0 + col * 4.5, y0 + row * 4, 4.5, 4, fill=S.INK)
        c.rect(x0 - 2.5, y0 - 1, 2, 17, rx=1, fill=W, stroke=S.INK, stroke_width=0.8)


# ---- palette tabs (506..604, 606..704, 706..800 x 450..480) -------------------------------------

TAB = (98, 30)
# The chosen tab in the panel's neutral white-to-grey; the others in their own colours.
TAB_COLOURS = [None, S.BLUE, S.GREEN, S.RED]


def tab(c: Canvas, frame: int) -> None:
    w, h = TAB
    x, y, tw, th = 1, 2, w - 3, h + 8  # runs off the bottom of the screen
    colour = TAB_COLOURS[frame]
    if colour is None:
        fill = c.linear([(0, W), (1, "#B9C2CE")])
        edge = S.INK
    else:
        fill = looks.body_fill(c, colour, 0.2, 0.25)
        edge = S.INK
    with c.group(filter=c.shadow(0, -1, 1.5, 0.35)):
        c.rect(x, y, tw, th, rx=9, fill=fill, stroke=edge, stroke_width=S.OUTLINE["ui"])
    looks.gloss(c, x, y, tw, th * 0.7, 9, opacity=0.3 if colour else 0.5)


TAB_ICON = (40, 24)
# Frames: the track palettes 1 to 3 (straights, turns, junctions), then the scenery palettes 1
# to 3 (boards and walls, trees and covers, distance boards and tents). Drawn in ink so they read
# on the neutral tab as on the coloured ones.
TAB_ICONS = ["straights", "turns", "junctions", "boards", "trees", "signs"]


def tab_icon(c: Canvas, frame: int) -> None:
    cx, cy = c.cx, c.cy
    ink = S.INK
    kind = TAB_ICONS[frame]
    if kind == "straights":
        for k in range(3):
            c.rect(cx - 17 + k * 12, cy - 5, 10, 10, rx=1.5, fill=W, stroke=ink, stroke_width=1.6)
    elif kind == "turns":
        c.path(f"M{cx - 16} {cy + 9} A22 22 0 0 1 {cx + 8} {cy - 9}", fill="none", stroke=ink,
               stroke_width=7, stroke_linecap="butt")
        c.path(f"M{cx - 16} {cy + 9} A22 22 0 0 1 {cx + 8} {cy - 9}", fill="none", stroke=W,
               stroke_width=3.6, stroke_linecap="butt")
    elif kind == "junctions":
        c.path(f"M{cx - 17} {cy - 5} H{cx + 17} M{cx - 17} {cy + 5} H{cx + 17}", stroke=ink,
               stroke_width=2, fill="none")
        c.path(f"M{cx - 10} {cy - 5} L{cx + 10} {cy + 5} M{cx - 10} {cy + 5} L{cx + 10} {cy - 5}",
               stroke=ink, stroke_width=2, fill="none", stroke_linecap="round")
    elif kind == "boards":
        c.rect(cx - 17, cy - 6, 22, 8, rx=1.5, fill=W, stroke=ink, stroke_width=1.4)
        for k in range(3):
            c.circle(cx + 2 + k * 6, cy + 5, 3, fill=ink)
    elif kind == "trees":
        for x, y, r in ((cx - 6, cy + 1, 7), (cx + 5, cy - 2, 8), (cx + 1, cy + 5, 5)):
            c.circle(x, y, r, fill=W, stroke=ink, stroke_width=1.5)
    else:
        c.rect(cx - 15, cy - 7, 14, 14, rx=2, fill=W, stroke=ink, stroke_width=1.5)
        c.rect(cx + 2, cy - 7, 14, 14, rx=2, fill=W, stroke=ink, stroke_width=1.5)
        c.raw(f'<text x="{num(cx - 8)}" y="{num(cy + 3.5)}" text-anchor="middle" '
              f'font-family="DejaVu Sans" font-weight="bold" font-size="9" fill="{ink}">50</text>')
        c.raw(f'<text x="{num(cx + 9)}" y="{num(cy + 3.5)}" text-anchor="middle" '
              f'font-family="DejaVu Sans" font-weight="bold" font-size="7" fill="{ink}">100</text>')


# ---- mode tabs (track 0..85, scenery 86..192, y 0..45) -----------------------------------------

MODE_TRACK = (86, 45)
MODE_SCENERY = (107, 45)


def mode_tab(kind: str):
    def draw(c: Canvas, frame: int) -> None:
        w, h = c.width, c.height
        colour = S.GREEN if frame else S.SLATE_500
        with c.group(filter=c.shadow(1, 2, 2, 0.45)):
            c.rect(1, -10, w - 3, h + 8, rx=10, fill=looks.body_fill(c, colour, 0.22, 0.3),
                   stroke=S.INK, stroke_width=S.OUTLINE["ui"])
        looks.gloss(c, 1, 0, w - 3, h - 3, 10, opacity=0.35 if frame else 0.2)
        cx, cy = w / 2, h / 2 - 1
        op = 1 if frame else 0.75
        with c.group(opacity=op):
            if kind == "track":
                # A piece of track turning: a band with its two slots.
                band = f"M{cx - 24} {cy + 12} C{cx - 8} {cy + 12} {cx - 4} {cy - 10} {cx + 20} {cy - 10}"
                c.path(band, fill="none", stroke=S.INK, stroke_width=15,
                       filter=c.shadow(*ICON_SHADOW))
                c.path(band, fill="none", stroke=S.ASPHALT_LIGHT, stroke_width=12)
                c.path(band, fill="none", stroke=W, stroke_width=1.4, stroke_dasharray="4 3")
                c.path(f"M{cx + 18} {cy - 18} l9 8 l-9 8", fill="none", stroke=W,
                       stroke_width=2.6, stroke_linecap="round", stroke_linejoin="round",
                       filter=c.shadow(*ICON_SHADOW))
            else:
                # Two trees and a board.
                for x, y, r, col in ((cx - 16, cy + 2, 11, S.FOLIAGE),
                                     (cx + 2, cy - 4, 13, S.FOLIAGE_LIGHT)):
                    c.circle(x, y, r, fill=looks.dome_fill(c, col), stroke=S.INK,
                             stroke_width=1.5, filter=c.shadow(*ICON_SHADOW))
                c.rect(cx + 12, cy + 4, 22, 9, rx=2, fill=W, stroke=S.INK, stroke_width=1.3)
                c.rect(cx + 14, cy + 6, 18, 5, rx=1, fill=S.RED)
    return draw


# ---- zoom (wider 320..360, closer 440..480, label 360..440; y 0..40) ----------------------------

ZOOM = (40, 40)  # frame 0: the wider view (zoom out), 1: the closer view (zoom in)
ZOOM_LABEL = (80, 40)


def zoom(c: Canvas, frame: int) -> None:
    w, h = ZOOM
    key(c, 0, -6, w, h + 6, S.BLUE)
    cx, cy = w / 2 - 3, h / 2 - 3
    c.circle(cx, cy, 8, fill="none", stroke=W, stroke_width=2.6, filter=c.shadow(*ICON_SHADOW))
    icon(c, f"M{cx + 6} {cy + 6} l7 7", width=3.4)
    icon(c, f"M{cx - 4} {cy} h8" + ("" if frame == 0 else f" M{cx} {cy - 4} v8"), width=2.2)


def zoom_label(c: Canvas, _: int) -> None:
    w, h = ZOOM_LABEL
    c.rect(2, -10, w - 4, h + 6, rx=8, fill=c.linear([(0, S.SLATE_700), (1, S.SLATE_900)]),
           stroke=S.INK, stroke_width=S.OUTLINE["ui"], filter=c.shadow(1, 2, 2, 0.4))
    # The well the zoom level is written in.
    well(c, 9, 7, w - 18, h - 15, rx=5)


# ---- remove / delete (378..422 x 435..480) ------------------------------------------------------

REMOVE = (44, 45)  # frame 0: track mode, takes the newest piece back; 1: the delete tool;
# 2: the delete tool while it is the chosen tool


def bin_icon(c: Canvas, x: float, y: float, s: float = 1.0, colour: str = W) -> None:
    icon(c, f"M{x - 9 * s} {y - 7 * s} h{18 * s} M{x - 4 * s} {y - 7 * s} v{-3 * s} h{8 * s} "
            f"v{3 * s} M{x - 7 * s} {y - 7 * s} l{1.5 * s} {17 * s} h{11 * s} l{1.5 * s} "
            f"{-17 * s} M{x - 2.5 * s} {y - 3 * s} v{9 * s} M{x + 2.5 * s} {y - 3 * s} v{9 * s}",
         colour=colour, width=2.1 * max(0.8, s))


def remove(c: Canvas, frame: int) -> None:
    w, h = REMOVE
    key(c, 0, 0, w, h + 8, [S.AMBER, S.RED, S.RED][frame], radius=10)
    if frame == 2:
        c.rect(3, 3, w - 6, h - 3, rx=8, fill="none", stroke=S.AMBER_LIGHT, stroke_width=2.5)
    cx, cy = w / 2, h / 2 - 1
    if frame == 0:
        # A piece and the arrow that takes it back.
        c.rect(cx - 3, cy - 5, 14, 12, rx=1.5, fill=S.ASPHALT, stroke=S.INK, stroke_width=1.2)
        c.path(f"M{cx - 3} {cy - 1} h14 M{cx - 3} {cy + 3} h14", stroke=S.RAIL, stroke_width=0.9)
        icon(c, f"M{cx + 2} {cy - 11} C{cx - 6} {cy - 13} {cx - 13} {cy - 7} {cx - 12} {cy + 1} "
                f"M{cx - 16} {cy - 3} l4 4 l4 -4", colour=S.INK, width=2.6)
    else:
        bin_icon(c, cx, cy + 1)


# ---- the palettes -------------------------------------------------------------------------------
# Slot k (1 to 6) spans x 450 + 50 k to 490 + 50 k; the lower row y 410 to 449, the upper row
# y 370 to 409. The tray lies behind a row (490..800 x 40); each slot shows a well and its icon.

TRAY = (310, 40)
SLOT = (40, 40)  # frame 0 at rest, 1 the chosen tool


def tray(c: Canvas, _: int) -> None:
    w, h = TRAY
    c.rect(1, 1, w + 10, h - 1, rx=10, fill=c.linear([(0, S.SLATE_700, 0.9), (1, S.SLATE_900, 0.95)]),
           stroke=S.INK, stroke_width=S.OUTLINE["ui"], filter=c.shadow(-1, 2, 2, 0.4))
    c.rect(3, 3, w + 6, h - 5, rx=8, fill="none", stroke=W, stroke_opacity=S.RIM_OPACITY,
           stroke_width=1)


def slot(c: Canvas, frame: int) -> None:
    w, h = SLOT
    c.rect(1, 1, w - 2, h - 2, rx=7, fill=c.linear([(0, "#5E6F86"), (1, "#46566C")]),
           stroke=S.INK, stroke_width=1.5, filter=c.inner_shade(1, 1.5, 1.5, 0.45))
    if frame == 1:
        c.rect(1.5, 1.5, w - 3, h - 3, rx=7, fill="none", stroke=S.AMBER, stroke_width=2.5)


PIECE_ICON = (40, 40)

TP = reuse.sheet("track_pieces")
SC = reuse.sheet("scenery")

# The piece icons are drawn from the pieces' own geometry (sheets/track_pieces.py: the 64 px
# band, the slots 16.5 px either side of the centre line, the turns' radii and arcs, the
# junctions' crossing rows), simplified so it reads at 40 px: the asphalt band, its edge lines
# and the slots as light lines.
SLOT_PX = 1.4   # a slot's width in the icon
EDGE_PX = 0.9


class Schematic:
    """Draws pieces in world px into a box of the icon: the world rectangle `view` (x, y, w, h)
    is fitted into `box`, centred."""

    def __init__(self, c: Canvas, view: tuple[float, float, float, float],
                 box: tuple[float, float, float, float] = (3, 3, 34, 34), angle: float = 0):
        self.c = c
        vx, vy, vw, vh = view
        bx, by, bw, bh = box
        self.k = min(bw / vw, bh / vh)
        ox = bx + (bw - vw * self.k) / 2 - vx * self.k
        oy = by + (bh - vh * self.k) / 2 - vy * self.k
        rot = f"rotate({num(angle)} {num(bx + bw / 2)} {num(by + bh / 2)}) " if angle else ""
        self.transform = f"{rot}translate({num(ox)} {num(oy)}) scale({num(self.k)})"

    def px(self, v: float) -> float:
        return v / self.k

    def draw(self, bands: list[str], slots: list[str], edges: list[str]) -> None:
        c = self.c
        # The shadow's filter works in the icon's own pixels, outside the scaling.
        with c.group(filter=c.shadow(1, 1.5, 0.8, 0.45)):
            with c.group(transform=self.transform):
                for d in bands:
                    c.path(d, fill=S.ASPHALT, stroke=S.INK, stroke_width=self.px(0.8))
        with c.group(transform=self.transform):
            for d in edges:
                c.path(d, fill="none", stroke=S.LANE_LINE, stroke_width=self.px(EDGE_PX),
                       opacity=0.55)
            for d in slots:
                c.path(d, fill="none", stroke=S.RAIL, stroke_width=self.px(SLOT_PX),
                       stroke_linecap="butt")


def band_rect(x0: float, x1: float, y: float = 0) -> str:
    return f"M{num(x0)} {num(y)} H{num(x1)} V{num(y + 64)} H{num(x0)} Z"


def straight_lines(x0: float, x1: float, y: float = 0) -> tuple[list[str], list[str]]:
    slots = [TP.hline(x0, x1, y + 32 - TP.SLOT), TP.hline(x0, x1, y + 32 + TP.SLOT)]
    edges = [TP.hline(x0, x1, y + TP.EDGE_LINE), TP.hline(x0, x1, y + 64 - TP.EDGE_LINE)]
    return slots, edges


def digit(c: Canvas, x: float, y: float, text: str) -> None:
    c.circle(x, y, 6.2, fill=S.AMBER, stroke=S.INK, stroke_width=1.2)
    c.raw(f'<text x="{num(x)}" y="{num(y + 3.4)}" text-anchor="middle" font-family="DejaVu Sans" '
          f'font-weight="bold" font-size="9.5" fill="{S.INK}">{text}</text>')


# Straights at one scale, so a longer one looks longer (each unit beyond the first adds 6 px to
# a 13 px piece), with the number of units above.
def straight_icon(units: int):
    def draw(c: Canvas, _: int) -> None:
        length = 64 + 28 * (units - 1)  # world px drawn
        sch = Schematic(c, (0, 0, length, 64), box=(20 - length * 0.105, 13, length * 0.21, 20))
        slots, edges = straight_lines(0, length)
        sch.draw([band_rect(0, length)], slots, edges)
        digit(c, 33, 8, str(units))
    return draw


def filler_icon(available: bool):
    def draw(c: Canvas, _: int) -> None:
        # A short piece that ends on the grid line (dashed), with an arrow up to it.
        with c.group(opacity=1 if available else 0.45):
            sch = Schematic(c, (0, 0, 40, 64), box=(17, 10, 12.5, 20))
            slots, edges = straight_lines(0, 40)
            sch.draw([band_rect(0, 40)], slots, edges)
            c.line(30.5, 5, 30.5, 35, stroke=W, stroke_width=1.6, stroke_dasharray="3 2.2")
            icon(c, "M5 20.5 h8 m-3 -3 l3 3 l-3 3", width=1.8)
        if not available:
            c.line(7, 33, 33, 7, stroke=S.RED, stroke_width=3, stroke_linecap="round",
                   filter=c.shadow(*ICON_SHADOW))
    return draw


def turn_icon(radius: int):
    r1, r2 = radius - 32, radius + 32
    # Frame 0 of the turn: the band from straight above its centre (0, 0) to up-left.
    view = (-r2 * math.cos(math.radians(45)) - 2, -r2 - 2,
            r2 * math.cos(math.radians(45)) + 4, r2 - r1 * math.sin(math.radians(45)) + 4)

    def draw(c: Canvas, _: int) -> None:
        # Turned half round: entered from the left heading right, it bends down to the right.
        sch = Schematic(c, view, angle=180)
        band = TP.sector_path(0, 0, r1, r2, 90, 135)
        slots = [TP.arc_path(0, 0, radius - TP.SLOT, 90, 135),
                 TP.arc_path(0, 0, radius + TP.SLOT, 90, 135)]
        edges = [TP.arc_path(0, 0, r1 + TP.EDGE_LINE, 90, 135),
                 TP.arc_path(0, 0, r2 - TP.EDGE_LINE, 90, 135)]
        sch.draw([band], slots, edges)
    return draw


def hairpin_icon(c: Canvas, _: int) -> None:
    r = TP.HAIRPIN_R
    sch = Schematic(c, (-4, -r - 4, r + 8, 2 * r + 8))
    band = f"M0 {-r} A{r} {r} 0 0 1 0 {r} Z"
    slots = [TP.arc_path(0, 0, TP.HALF - TP.SLOT, -90, 90), TP.arc_path(0, 0, TP.HALF + TP.SLOT, -90, 90)]
    edges = [TP.arc_path(0, 0, r - TP.EDGE_LINE, -90, 90)]
    sch.draw([band], slots, edges)


def crossing_rows(sides: tuple[int, ...], y: float) -> list[str]:
    """The junction's leaving and arriving rows toward each side (as sheets/track_pieces.py
    draws them), for a lane whose band starts at y."""
    out = []
    for s in sides:
        mine, theirs, edge = y + 32 + s * TP.SLOT, y + 32 + s * (64 - TP.SLOT), y + 32 + s * 32
        out.append(f"M15 {num(mine)} L96 {num(edge)} L177 {num(theirs)}")
        out.append(f"M15 {num(theirs)} L96 {num(edge)} L177 {num(mine)}")
    return out


def lanes_icon(rows: list[tuple[int, ...]], crossover: bool = False):
    """Junctions shown with the lanes beside them, so the crossing reads whole: one tuple of
    sides per lane, top to bottom."""
    def draw(c: Canvas, _: int) -> None:
        n = len(rows)
        sch = Schematic(c, (4, -2, 184, 64 * n + 4), box=(2, 4, 36, 32))
        bands, slots, edges = [], [], []
        for i, sides in enumerate(rows):
            y = 64 * i
            bands.append(band_rect(0, 192, y))
            s, e = straight_lines(0, 192, y)
            slots += s
            edges += e
        if crossover:
            top, bottom = 32 - TP.SLOT, 32 + TP.SLOT
            slots += [f"M16 {top} L176 {bottom}", f"M16 {bottom} L176 {top}"]
        for i, sides in enumerate(rows):
            slots += crossing_rows(sides, 64 * i)
        sch.draw(bands, slots, edges)
    return draw


def grid2_icon(c: Canvas, _: int) -> None:
    sch = Schematic(c, (90, -8, 166, 80), box=(2, 6, 36, 30))
    slots, edges = straight_lines(0, 256)
    boxes = []
    for point, side in TP.GRID_SPOTS:
        x, y = point, 32 + side * TP.SLOT
        boxes.append(f"M{num(x - 24)} {num(y - 12)} H{num(x + 14)} V{num(y + 12)} H{num(x - 24)}")
    sch.draw([band_rect(0, 256)], slots, edges)
    with c.group(transform=sch.transform):
        for d in boxes:
            c.path(d, fill="none", stroke=S.LANE_LINE, stroke_width=sch.px(1.1), opacity=0.9)
    digit(c, 33, 8, "+")


# Frames of spr_editor_pieces, in the order of the palette slots: tab 1 slots 1 to 6, tab 2
# slots 1 to 6, tab 3 slots 1 to 4, then the filler's unavailable look.
PIECE_ICONS = (
    [straight_icon(u) for u in range(1, 6)] + [filler_icon(True)]
    + [hairpin_icon] + [turn_icon(r) for r in (96, 160, 224, 288, 352)]
    + [lanes_icon([()], crossover=True),
       lanes_icon([(1,), (-1,)]),
       lanes_icon([(1,), (1, -1), (-1,)]),
       grid2_icon]
    + [filler_icon(False)]
)


def piece_icon(c: Canvas, frame: int) -> None:
    PIECE_ICONS[frame](c, frame)


# Scenery: every code of the palettes, in this order; frame i of spr_editor_scenery pictures
# SCENERY_CODES[i]. Each is the object's own picture (the frame it is placed with at rotation
# 0), fitted into the icon.
SCENERY_CODES = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                 30, 31, 32, 33, 34, 35, 36, 37, 38]


def scenery_source(code: int):
    """(drawing, frame, frame size, crop, seed) of the object a scenery code makes."""
    if 1 <= code <= 4:
        f = 8 * (code - 1)
        return SC.tyre_frame, f, (SC.WALL, SC.WALL), (0, 22, 104, 60), f"spr_tyrewall/{f}"
    if 5 <= code <= 10 or code == 12 or 34 <= code <= 38:
        f = code - 5 if code <= 10 else 6 if code == 12 else code - 27
        crop = (6, 6, 170, 170) if f >= 7 else (6, 70, 170, 42)
        return SC.reklam, f, (SC.BOARD, SC.BOARD), crop, f"spr_reklam1/{f}"
    if code == 11:
        return SC.fence, 0, (SC.WALL, SC.WALL), (0, 30, 104, 44), "spr_staket/0"
    if 20 <= code <= 25:
        f = code - 20
        return SC.tree, f, (SC.TREE, SC.TREE), None, f"spr_tree/{f}"
    if 26 <= code <= 28:
        f = code - 26
        return SC.mark, f, (SC.MARK, SC.MARK), None, f"spr_mark/{f}"
    f = code - 30
    return SC.sign, f, (SC.SIGN, SC.SIGN), None, f"spr_brakingsigns/{f}"


def scenery_icon(c: Canvas, frame: int) -> None:
    code = SCENERY_CODES[frame]
    draw, f, size, crop, seed = scenery_source(code)
    # Walls, the fence and the long boards lie across the icon's diagonal.
    if code <= 12:
        reuse.place(c, draw, f, size, (-1, -1, 42, 42), crop=crop, seed=seed, angle=-35)
    else:
        reuse.place(c, draw, f, size, (2, 2, 36, 36), crop=crop, seed=seed)


# ---- track mode: lanes, kerbs and rails --------------------------------------------------------

LANE_ARROW = (40, 40)  # frames: up, down (70..110 x 180..220 and 260..300)
LANE_BOX = (40, 40)    # between them (70..110 x 220..260): the lane number is written on it


def lane_arrow(c: Canvas, frame: int) -> None:
    w, h = LANE_ARROW
    key(c, 0, 0, w + 2, h + 2, S.BLUE)
    cy = h / 2 - 1
    d = f"M{w / 2 - 9} {cy + 4} l9 -9 l9 9" if frame == 0 else f"M{w / 2 - 9} {cy - 4} l9 9 l9 -9"
    icon(c, d, width=3.4)


def lane_box(c: Canvas, _: int) -> None:
    w, h = LANE_BOX
    c.rect(2, 1, w - 4, h - 2, rx=7, fill=S.NIGHT, opacity=0.9, stroke=S.INK, stroke_width=1.5,
           filter=c.inner_shade(1, 2, 2, 0.5))
    c.rect(4, 3, w - 8, h - 6, rx=5, fill="none", stroke=S.AMBER, stroke_width=1.2, opacity=0.7)


KERBS = (95, 30)  # frames KERBS_NONE, KERBS_ONE_SIDE, KERBS_OTHER_SIDE, KERBS_BOTH


def kerb_strip(c: Canvas, x: float, y: float, w: float, h: float) -> None:
    n = int(w // 6)
    for i in range(n):
        c.rect(x + i * w / n, y, w / n, h, fill=S.KERB_RED if i % 2 == 0 else S.KERB_WHITE)
    c.rect(x, y, w, h, fill="none", stroke=S.INK, stroke_width=0.8)


def kerbs(c: Canvas, frame: int) -> None:
    w, h = KERBS
    key(c, 0, 0, w + 3, h, S.SLATE_500)
    # A piece of lane heading right; its left side is up, as the game lays it.
    x, y, bw, bh = 26, 9.5, 44, 10
    c.rect(x, y, bw, bh, fill=S.ASPHALT, stroke=S.INK, stroke_width=1)
    c.path(f"M{x} {y + 3} H{x + bw} M{x} {y + 7} H{x + bw}", stroke=S.RAIL, stroke_width=0.8)
    if frame in (1, 3):
        kerb_strip(c, x, y - 4, bw, 4)
    if frame in (2, 3):
        kerb_strip(c, x, y + bh, bw, 4)
    if frame == 0:
        c.line(x + 6, y + bh + 3, x + bw - 6, y - 3, stroke=S.RED_LIGHT, stroke_width=2.2,
               stroke_linecap="round")
    icon(c, f"M{x + bw + 6} {h / 2 - 5} l4 4.5 l-4 4.5", width=2)


RAIL = (40, 40)  # frames: off, on (tab 2, upper row slot 6: 750..790 x 370..409)


def rail(c: Canvas, frame: int) -> None:
    w, h = RAIL
    slot(c, 1 if frame else 0)
    cx, cy = w / 2, h / 2
    # A turn's outer edge with its guard rail, and a light that tells on or off.
    arc = f"M{cx - 13} {cy + 12} A22 22 0 0 1 {cx + 12} {cy - 11}"
    c.path(arc, fill="none", stroke=S.ASPHALT, stroke_width=8)
    with c.group(opacity=1 if frame else 0.35):
        c.path(f"M{cx - 16} {cy + 8} A26 26 0 0 1 {cx + 8} {cy - 15}", fill="none",
               stroke=S.STEEL, stroke_width=3.5)
        c.path(f"M{cx - 16} {cy + 8} A26 26 0 0 1 {cx + 8} {cy - 15}", fill="none",
               stroke=W, stroke_width=1.1)
    c.circle(w - 9, h - 9, 4.5, fill=looks.dome_fill(c, S.GREEN if frame else S.SLATE_500),
             stroke=S.INK, stroke_width=1)


# ---- scenery mode: the side panels, snap, on top, rotate, clear -------------------------------

LEFT_PANEL = (80, 140)    # 0..80 x 170..310
RIGHT_PANEL = (105, 150)  # 695..800 x 165..315


def side_panel(side: str):
    def draw(c: Canvas, _: int) -> None:
        w, h = c.width, c.height
        x = -14 if side == "left" else 2
        c.rect(x, 2, w + 12, h - 4, rx=12, fill=c.linear([(0, S.SLATE_700, 0.88),
                                                          (1, S.SLATE_900, 0.92)]),
               stroke=S.INK, stroke_width=S.OUTLINE["ui"], filter=c.shadow(1, 2, 3, 0.4))
        c.rect(x + 2, 4, w + 8, h - 8, rx=10, fill="none", stroke=W,
               stroke_opacity=S.RIM_OPACITY, stroke_width=1)
    return draw


TOGGLE = (40, 40)  # frames: snap off, snap on, on top off, on top on


def toggle(c: Canvas, frame: int) -> None:
    w, h = TOGGLE
    on = frame % 2 == 1
    key(c, 0, 0, w + 2, h + 2, S.GREEN if on else S.SLATE_500)
    cx, cy = w / 2, h / 2 - 1
    if frame < 2:
        # A grid with a square caught on its lines.
        for k in (-8, 0, 8):
            c.line(cx + k, cy - 12, cx + k, cy + 12, stroke=W, stroke_width=1, opacity=0.7)
            c.line(cx - 12, cy + k, cx + 12, cy + k, stroke=W, stroke_width=1, opacity=0.7)
        c.rect(cx - 8, cy - 8, 8, 8, fill=S.AMBER if on else W, stroke=S.INK, stroke_width=1.2)
    else:
        # Two boards, one lying over the other.
        c.rect(cx - 12, cy - 2, 16, 11, rx=2, fill=S.SLATE_300, stroke=S.INK, stroke_width=1.2)
        c.rect(cx - 4, cy - 9, 16, 11, rx=2, fill=S.AMBER if on else W, stroke=S.INK,
               stroke_width=1.2, filter=c.shadow(1, 1.5, 1, 0.5))
    if not on:
        c.line(7, h - 8, w - 8, 7, stroke=S.RED_LIGHT, stroke_width=2.4, stroke_linecap="round")


ROTATE = (105, 85)  # 695..800 x 165..250: the preview's well centred at (52, 28), the rotate
# symbol drawn by the game centred at (52, 66)
ROTATE_SYMBOL = (40, 40)  # origin at its centre; turned by `rotate`
CLEAR = (90, 40)          # 710..800 x 275..315
DELETE_SYMBOL = (32, 32)  # the delete tool's preview, origin at its centre


def rotate_panel(c: Canvas, _: int) -> None:
    w, h = ROTATE
    key(c, 4, 2, w + 4, h - 2, S.BLUE)
    well(c, 32, 8, 40, 40, rx=6, opacity=0.8)


def rotate_symbol(c: Canvas, _: int) -> None:
    cx, cy, r = c.cx, c.cy, 11
    # A round arrow turning counter-clockwise, its tip pointing up at 0 degrees, as the game
    # turns pictures.
    a1, a2 = math.radians(-60), math.radians(200)
    x1, y1 = cx + r * math.cos(a1), cy - r * math.sin(a1)
    x2, y2 = cx + r * math.cos(a2), cy - r * math.sin(a2)
    icon(c, f"M{num(x1)} {num(y1)} A{r} {r} 0 1 0 {num(x2)} {num(y2)}", width=3)
    tip = (cx + r * math.cos(a1), cy - r * math.sin(a1))
    filled(c, f"M{num(tip[0] - 6)} {num(tip[1] - 2)} L{num(tip[0] + 5)} {num(tip[1] - 4)} "
              f"L{num(tip[0] + 1)} {num(tip[1] + 7)} Z")


def clear(c: Canvas, _: int) -> None:
    w, h = CLEAR
    key(c, 0, 0, w + 4, h, S.SLATE_500)
    # The pointer: no tool, a tap selects.
    x, y = 32, 9
    filled(c, f"M{x} {y} v20 l5 -5 l4 8 l4 -2 l-4 -8 h7 Z")
    c.path(f"M{x} {y} v20 l5 -5 l4 8 l4 -2 l-4 -8 h7 Z", fill="none", stroke=S.INK,
           stroke_width=1.2, stroke_linejoin="round")


def delete_symbol(c: Canvas, _: int) -> None:
    c.circle(c.cx, c.cy, 15, fill=looks.dome_fill(c, S.RED), stroke=S.INK, stroke_width=1.5)
    bin_icon(c, c.cx, c.cy + 1, 0.8)


# ---- the minimap (top right, map_w x map_h = 249.6 x 150.4) and the view marker ----------------

MINIMAP = (250, 151)
VIEWMARK = (50, 30)  # the 800 x 480 view at a sixteenth; the game scales it with the view


def minimap(c: Canvas, _: int) -> None:
    w, h = MINIMAP
    # Only the frame: the game fills the inside with translucent blue and draws the track on it.
    frame = (f"M0 0 H{w} V{h} H0 Z M5 5 V{h - 5} H{w - 5} V5 Z")
    c.path(frame, fill=c.linear([(0, S.SLATE_500), (1, S.SLATE_900)]), fill_rule="evenodd")
    c.rect(0.75, -2, w + 2, h + 1.25, rx=8, fill="none", stroke=S.INK, stroke_width=1.5)
    c.rect(5, 5, w - 10, h - 10, fill="none", stroke=S.INK, stroke_width=1.2)
    c.rect(5.5, 5.5, w - 11, h - 11, rx=1, fill="none", stroke=W, stroke_width=0.8, opacity=0.3)


def viewmark(c: Canvas, _: int) -> None:
    w, h = VIEWMARK
    c.rect(1, 1, w - 2, h - 2, fill=W, fill_opacity=0.12, stroke=W, stroke_width=1.6)
    c.rect(1, 1, w - 2, h - 2, fill="none", stroke=S.INK, stroke_width=0.6, opacity=0.6)


ASSETS = [
    Sprite("spr_editor_bar", BAR, bar, origin=(0, 0), mask="none"),
    Sprite("spr_editor_barbutton", BARBUTTON, barbutton, frames=3, origin=(0, 0), mask="none"),
    Sprite("spr_editor_test", TEST, test, frames=2, origin=(0, 0), mask="none"),
    Sprite("spr_editor_tab", TAB, tab, frames=4, origin=(0, 0), mask="none"),
    Sprite("spr_editor_tab_icon", TAB_ICON, tab_icon, frames=len(TAB_ICONS), origin="centre",
           mask="none"),
    Sprite("spr_editor_mode_track", MODE_TRACK, mode_tab("track"), frames=2, origin=(0, 0),
           mask="none"),
    Sprite("spr_editor_mode_scenery", MODE_SCENERY, mode_tab("scenery"), frames=2,
           origin=(0, 0), mask="none"),
    Sprite("spr_editor_zoom", ZOOM, zoom, frames=2, origin=(0, 0), mask="none"),
    Sprite("spr_editor_zoom_label", ZOOM_LABEL, zoom_label, origin=(0, 0), mask="none"),
    Sprite("spr_editor_remove", REMOVE, remove, frames=3, origin=(0, 0), mask="none"),
    Sprite("spr_editor_tray", TRAY, tray, origin=(0, 0), mask="none"),
    Sprite("spr_editor_slot", SLOT, slot, frames=2, origin=(0, 0), mask="none"),
    Sprite("spr_editor_pieces", PIECE_ICON, piece_icon, frames=len(PIECE_ICONS), cols=6,
           origin="centre", mask="none"),
    Sprite("spr_editor_scenery", PIECE_ICON, scenery_icon, frames=len(SCENERY_CODES), cols=6,
           origin="centre", mask="none"),
    Sprite("spr_editor_lane_arrow", LANE_ARROW, lane_arrow, frames=2, origin=(0, 0),
           mask="none"),
    Sprite("spr_editor_lane_box", LANE_BOX, lane_box, origin=(0, 0), mask="none"),
    Sprite("spr_editor_kerbs", KERBS, kerbs, frames=4, cols=1, origin=(0, 0), mask="none"),
    Sprite("spr_editor_rail", RAIL, rail, frames=2, origin=(0, 0), mask="none"),
    Sprite("spr_editor_panel_left", LEFT_PANEL, side_panel("left"), origin=(0, 0), mask="none"),
    Sprite("spr_editor_panel_right", RIGHT_PANEL, side_panel("right"), origin=(0, 0),
           mask="none"),
    Sprite("spr_editor_toggle", TOGGLE, toggle, frames=4, origin=(0, 0), mask="none"),
    Sprite("spr_editor_rotate", ROTATE, rotate_panel, origin=(0, 0), mask="none"),
    Sprite("spr_editor_rotate_symbol", ROTATE_SYMBOL, rotate_symbol, origin="centre",
           mask="none"),
    Sprite("spr_editor_clear", CLEAR, clear, origin=(0, 0), mask="none"),
    Sprite("spr_editor_delete_symbol", DELETE_SYMBOL, delete_symbol, origin="centre",
           mask="none"),
    Sprite("spr_editor_minimap", MINIMAP, minimap, origin=(0, 0), mask="none"),
    Sprite("spr_editor_viewmark", VIEWMARK, viewmark, origin=(0, 0), mask="none"),
]
