"""Car shop and car choice: the display ring the car spins on, the figures panels, the stat bars and the price box"""

from __future__ import annotations

import math

from svgkit import Canvas, Sprite, darken, lighten, num
import looks
import style as S

ORDER = 53

PAD_R, PAD_B = 6, 8

# The ring: the car (its picture scaled 1.5) spins on it between the four arrows, whose inner
# edges lie 70 px from its centre.
RING = 150


def ring(c: Canvas, _: int) -> None:
    cx, cy = c.cx, c.cy
    # A soft blue light under the turntable.
    c.circle(cx, cy, 72, fill=c.radial([(0.6, S.BLUE, 0.35), (1, S.BLUE, 0)]))
    with c.group(filter=c.shadow(2, 4, 4, 0.5)):
        c.circle(cx, cy, 64, fill=c.radial([(0, S.SLATE_500), (0.7, S.SLATE_700),
                                             (1, S.SLATE_900)], fx=0.4, fy=0.35),
                 stroke=S.INK, stroke_width=S.OUTLINE["ui"])
    # The rim: a light steel band with the light on its top left.
    c.circle(cx, cy, 60, fill="none", stroke=c.linear([(0, S.STEEL), (1, S.STEEL_DARK)],
                                                       x1=0, y1=0, x2=1, y2=1),
             stroke_width=5)
    c.circle(cx, cy, 57, fill="none", stroke=S.INK, stroke_width=1, opacity=0.6)
    # Ticks around the rim, like the markings of a turntable.
    for k in range(24):
        a = 2 * math.pi * k / 24
        r1, r2 = 50, 54 if k % 2 else 47
        c.line(cx + r1 * math.cos(a), cy + r1 * math.sin(a), cx + r2 * math.cos(a),
               cy + r2 * math.sin(a), stroke=S.SLATE_300, stroke_width=1.2, opacity=0.7)
    c.circle(cx, cy, 38, fill="none", stroke=S.BLUE_LIGHT, stroke_width=1, opacity=0.35)
    # The glossy top-left shine of the rim.
    c.path(f"M{num(cx - 52)} {num(cy - 20)} A56 56 0 0 1 {num(cx - 14)} {num(cy - 54)}",
           stroke=S.WHITE, stroke_width=2.5, fill="none", opacity=0.55, stroke_linecap="round")


def figures_panel(c: Canvas, w: float, h: float, rows: list[float]) -> None:
    looks.panel(c, 1, 1, w - 2, h - 2, accent=S.BLUE)
    # A darker band behind the "Type" line, and thin separators between the rows of figures.
    c.rect(12, 14, w - 24, 56, rx=S.RADIUS["box"], fill=S.INK, opacity=0.25)
    for y in rows:
        c.line(20, y, w - 20, y, stroke=S.SLATE_500, stroke_width=1, opacity=0.7)


SHOP_PANEL = (430, 325)
CARSELECT_PANEL = (430, 265)


def shop_panel(c: Canvas, _: int) -> None:
    figures_panel(c, *SHOP_PANEL, rows=[240])


def carselect_panel(c: Canvas, _: int) -> None:
    figures_panel(c, *CARSELECT_PANEL, rows=[])


BAR = (230, 18)
# Fills by frame: the groove, then top speed, acceleration, brake and grip.
BAR_FILLS = [None, S.RED, S.AMBER, S.BLUE, S.GREEN]


def statbar(c: Canvas, frame: int) -> None:
    w, h = BAR
    r = h / 2 - 1
    if frame == 0:
        c.rect(1, 1, w - 2, h - 2, rx=r, fill=S.NIGHT, stroke=S.INK,
               stroke_width=S.OUTLINE["ui"], filter=c.inner_shade(1, 2, 2, 0.6))
        # Quarter marks.
        for k in (1, 2, 3):
            x = 1.5 + 227 * k / 4
            c.line(x, 5, x, h - 5, stroke=S.SLATE_500, stroke_width=1, opacity=0.8)
        return
    base = BAR_FILLS[frame]
    c.rect(1.5, 2.5, w - 3, h - 5, rx=r - 1.5,
           fill=c.linear([(0, lighten(base, 0.3)), (0.5, base), (1, darken(base, 0.3))]))
    c.rect(4, 3.5, w - 8, (h - 5) * 0.42, rx=3,
           fill=c.linear([(0, S.WHITE, 0.55), (1, S.WHITE, 0)]))


PRICEBOX = (230, 40)


def pricebox(c: Canvas, frame: int) -> None:
    w, h = PRICEBOX
    fill, rim = [(S.NIGHT, S.AMBER), (S.GREEN_DARK, S.GREEN_LIGHT),
                 (S.SLATE_700, S.SLATE_500)][frame]
    c.rect(1, 1, w - 2, h - 2, rx=S.RADIUS["box"], fill=fill, stroke=S.INK,
           stroke_width=S.OUTLINE["ui"], filter=c.inner_shade(1, 2, 2, 0.5))
    c.rect(3, 3, w - 6, h - 6, rx=S.RADIUS["box"] - 2, fill="none", stroke=rim,
           stroke_width=1.2, opacity=0.8)


ASSETS = [
    Sprite("spr_shop_ring", (RING, RING), ring, origin="centre", mask="none"),
    Sprite("spr_shop_panel", (SHOP_PANEL[0] + PAD_R, SHOP_PANEL[1] + PAD_B), shop_panel,
           origin=(0, 0), mask="none"),
    Sprite("spr_carselect_panel", (CARSELECT_PANEL[0] + PAD_R, CARSELECT_PANEL[1] + PAD_B),
           carselect_panel, origin=(0, 0), mask="none"),
    Sprite("spr_shop_statbar", BAR, statbar, frames=5, cols=1, origin=(0, 0), mask="none"),
    Sprite("spr_shop_pricebox", PRICEBOX, pricebox, frames=3, cols=1, origin=(0, 0),
           mask="none"),
]
