"""Race result screens: the title bar, the rows of the results and standings (place box, name bar, points and money fields), the Next button, the network count-down banner, and the cup result's backdrop, floating cube, cards and card icons"""

from __future__ import annotations

import math

from svgkit import Canvas, Sprite, darken, lighten, mix, num
import looks
import style as S

ORDER = 72

# Room to the right and below each box for its baked shadow.
PAD_R, PAD_B = 6, 8
MEDALS = [S.GOLD, S.SILVER, S.BRONZE]


def shaded_box(c: Canvas, w: float, h: float, colour: str, radius: float = S.RADIUS["box"],
               opacity: float | None = None, shine: float = 0.3) -> None:
    """A glossy box whose outer edge is the (w x h) rectangle from (1, 1)."""
    with c.group(opacity=opacity):
        with c.group(filter=c.shadow(*S.SHADOW["button"])):
            c.rect(1, 1, w - 2, h - 2, rx=radius, fill=looks.body_fill(c, colour, 0.22, 0.28),
                   stroke=S.INK, stroke_width=S.OUTLINE["ui"])
        if shine > 0:
            looks.gloss(c, 1, 1, w - 2, h - 2, radius, opacity=shine)


# ---- the title bar: "Results" and "Standings" are written on it ------------------------------

TITLE_BAR = (340, 56)


def title_bar(c: Canvas, _: int) -> None:
    w, h = TITLE_BAR
    with c.group(filter=c.shadow(*S.SHADOW["ui"])):
        c.path(f"M22 1 H{w - 22} L{w - 1} {h / 2} L{w - 22} {h - 1} H22 L1 {h / 2} Z",
               fill=looks.body_fill(c, S.BLUE, 0.25, 0.3), stroke=S.INK,
               stroke_width=S.OUTLINE["ui"], stroke_linejoin="round")
    looks.gloss(c, 12, 1, w - 24, h - 2, 6, opacity=0.35)
    # Chequered ends, as on the start/finish line.
    for side in (0, 1):
        for row in range(3):
            for col in range(2):
                if (row + col) % 2 == 0:
                    x = 30 + col * 8 if side == 0 else w - 46 + col * 8
                    c.rect(x, 16 + row * 8, 8, 8, fill=S.WHITE, opacity=0.85)


# ---- a row: place box, name bar, points field, money field -----------------------------------

ROW_H = 32
PLACE = (64, ROW_H)


def place_box(c: Canvas, frame: int) -> None:
    w, h = PLACE
    colour = MEDALS[frame] if frame < 3 else S.SLATE_500
    shaded_box(c, w, h, colour, radius=S.RADIUS["badge"], shine=0.35)
    if frame < 3:
        # A darker ring inside the medal's edge.
        c.rect(4, 4, w - 8, h - 8, rx=4, fill="none", stroke=darken(colour, 0.35),
               stroke_width=1, opacity=0.8)


NAMEBAR = (380, ROW_H)


def name_bar(c: Canvas, frame: int) -> None:
    # 0 another racer, 1 the player, 2 the player lit (the bar blinks), 3 a place still open.
    w, h = NAMEBAR
    colour = [S.SLATE_700, S.BLUE_DARK, S.BLUE, S.SLATE_900][frame]
    shaded_box(c, w, h, colour, opacity=0.7 if frame == 3 else None,
               shine=0.35 if frame in (1, 2) else 0.15)
    # A well behind the racer's car.
    c.rect(8, 4, 52, h - 8, rx=6, fill=S.INK, opacity=0.35)
    if frame == 2:
        c.rect(w - 12, 6, 4, h - 12, rx=2, fill=S.BLUE_LIGHT)
    if frame == 3:
        # Dashes along the middle: nobody has this place yet.
        for k in range(5):
            c.rect(70 + k * 58, h / 2 + 9, 30, 2, rx=1, fill=S.SLATE_300, opacity=0.35)


POINTS = (100, ROW_H)


def points_field(c: Canvas, frame: int) -> None:
    w, h = POINTS
    with c.group(filter=c.shadow(*S.SHADOW["button"])):
        c.rect(1, 1, w - 2, h - 2, rx=S.RADIUS["box"],
               fill=c.linear([(0, S.SLATE_700), (1, S.SLATE_900)]), stroke=S.INK,
               stroke_width=S.OUTLINE["ui"])
    rim = S.BLUE_LIGHT if frame == 1 else S.AMBER
    c.rect(3.5, 3.5, w - 7, h - 7, rx=S.RADIUS["box"] - 2.5, fill="none", stroke=rim,
           stroke_width=1, opacity=0.5)


MONEY = (110, ROW_H)


def money_field(c: Canvas, _: int) -> None:
    w, h = MONEY
    with c.group(filter=c.shadow(*S.SHADOW["button"])):
        c.rect(1, 1, w - 2, h - 2, rx=h / 2 - 1, fill=looks.body_fill(c, S.GREEN_DARK, 0.1, 0.4),
               stroke=S.INK, stroke_width=S.OUTLINE["ui"])
    c.rect(3.5, 3.5, w - 7, h - 7, rx=h / 2 - 3.5, fill="none", stroke=S.GREEN_LIGHT,
           stroke_width=1, opacity=0.55)


# ---- Next and the count-down banner ------------------------------------------------------------

NEXT = (204, 60)


def next_button(c: Canvas, _: int) -> None:
    w, h = NEXT
    looks.button(c, 1, 1, w - 2, h - 2, colour=S.GREEN)
    # A chevron near the right end points on.
    with c.group(transform=f"translate({num(w - 30)} {num(h / 2)})"):
        looks.line_icon(c, "M-5 -10 L5 0 L-5 10", colour=S.WHITE, width=4)


BANNER = (240, 52)


def banner(c: Canvas, _: int) -> None:
    w, h = BANNER
    with c.group(filter=c.shadow(*S.SHADOW["ui"])):
        c.path(f"M1 1 H{w - 1} V{h - 14} Q{w - 1} {h - 1} {w - 14} {h - 1} H14 Q1 {h - 1} 1 "
               f"{h - 14} Z", fill=looks.body_fill(c, S.AMBER_DARK, 0.3, 0.3), stroke=S.INK,
               stroke_width=S.OUTLINE["ui"], stroke_linejoin="round")
    looks.gloss(c, 1, 1, w - 2, h - 2, 10, opacity=0.3)
    # A stopwatch on the left: the seconds are written in the middle.
    cx, cy = 30, h / 2 + 1
    c.circle(cx, cy, 13, fill=S.WHITE, stroke=S.INK, stroke_width=S.OUTLINE["fine"] * 1.5)
    c.rect(cx - 3, cy - 19, 6, 5, rx=1.5, fill=S.WHITE, stroke=S.INK, stroke_width=1)
    c.path(f"M{cx} {cy} L{cx} {cy - 9} M{cx} {cy} L{cx + 6} {cy + 3}", stroke=S.INK,
           stroke_width=2, stroke_linecap="round", fill="none")


# ---- the cup result -----------------------------------------------------------------------------

def cup_backdrop(c: Canvas, _: int) -> None:
    w, h = c.width, c.height
    c.rect(0, 0, w, h, fill=c.linear([(0, S.SLATE_700), (0.6, S.SLATE_900), (1, S.NIGHT)]))
    # A warm glow behind the cards, and rays from it.
    c.rect(0, 0, w, h, fill=c.radial([(0, S.AMBER, 0.28), (1, S.AMBER, 0)], cx=0.3, cy=0.18,
                                      r=0.7))
    ox, oy = 240, 60
    for k in range(14):
        a0 = math.radians(-8 + k * 13)
        a1 = a0 + math.radians(5)
        r = 1100
        c.path(f"M{ox} {oy} L{num(ox + r * math.cos(a0))} {num(oy + r * math.sin(a0))} "
               f"L{num(ox + r * math.cos(a1))} {num(oy + r * math.sin(a1))} Z",
               fill=S.WHITE, opacity=0.035)
    # A chequered band along the right edge, faded.
    for row in range(30):
        for col in range(3):
            if (row + col) % 2 == 0:
                c.rect(w - 48 + col * 16, row * 16, 16, 16, fill=S.WHITE, opacity=0.05)
    c.rect(0, 0, w, h, fill=c.radial([(0.6, S.NIGHT, 0), (1, S.NIGHT, 0.55)], cx=0.5, cy=0.5,
                                      r=0.75))


CUBE = 64


def cube(c: Canvas, _: int) -> None:
    # A glassy cube seen from above and a little to the side: top face, two side faces.
    s = CUBE
    top = [(s * 0.5, 6), (s - 6, s * 0.28), (s * 0.5, s * 0.5), (6, s * 0.28)]
    left = [(6, s * 0.28), (s * 0.5, s * 0.5), (s * 0.5, s - 6), (6, s * 0.72)]
    right = [(s * 0.5, s * 0.5), (s - 6, s * 0.28), (s - 6, s * 0.72), (s * 0.5, s - 6)]
    with c.group(opacity=0.55):
        c.polygon(left, fill=S.BLUE_DARK, stroke=S.BLUE_LIGHT, stroke_width=1.2,
                  stroke_linejoin="round")
        c.polygon(right, fill=S.BLUE, stroke=S.BLUE_LIGHT, stroke_width=1.2,
                  stroke_linejoin="round")
        c.polygon(top, fill=c.linear([(0, S.WHITE), (1, S.BLUE_LIGHT)]), stroke=S.WHITE,
                  stroke_width=1.2, stroke_linejoin="round")


CARD_BOX = (100, 64)


def card_box(c: Canvas, frame: int) -> None:
    # 0 plain, 1 gold, 2 silver, 3 bronze (the frame is the place).
    w, h = CARD_BOX
    if frame == 0:
        with c.group(filter=c.shadow(*S.SHADOW["ui"])):
            c.rect(1, 1, w - 2, h - 2, rx=S.RADIUS["box"],
                   fill=c.linear([(0, S.SLATE_700), (1, S.SLATE_900)]), stroke=S.INK,
                   stroke_width=S.OUTLINE["ui"])
        c.rect(3.5, 3.5, w - 7, h - 7, rx=S.RADIUS["box"] - 2.5, fill="none",
               stroke=S.BLUE_LIGHT, stroke_width=1, opacity=0.4)
        return
    colour = MEDALS[frame - 1]
    shaded_box(c, w, h, mix(colour, S.SLATE_700, 0.35), shine=0.3)
    c.rect(4.5, 4.5, w - 9, h - 9, rx=S.RADIUS["box"] - 3, fill="none", stroke=colour,
           stroke_width=1.5, opacity=0.9)


CARD_BAR = (360, 48)


def card_bar(c: Canvas, frame: int) -> None:
    # 0 an unlock or prize, 1 the heading.
    w, h = CARD_BAR
    colour = S.AMBER_DARK if frame == 1 else S.BLUE_DARK
    with c.group(filter=c.shadow(*S.SHADOW["ui"])):
        c.path(f"M1 1 H{w - 18} L{w - 1} {h / 2} L{w - 18} {h - 1} H1 Z",
               fill=looks.body_fill(c, colour, 0.25, 0.3), stroke=S.INK,
               stroke_width=S.OUTLINE["ui"], stroke_linejoin="round")
    looks.gloss(c, 1, 1, w - 20, h - 2, 4, opacity=0.3)
    c.rect(1, 6, 5, h - 12, fill=S.AMBER_LIGHT if frame == 1 else S.BLUE_LIGHT, opacity=0.9)


ICON = 56
W = S.WHITE


def trophy(c: Canvas, colour: str) -> None:
    body = looks.body_fill(c, colour, 0.35, 0.3)
    edge = darken(colour, 0.45)
    c.path("M-13 -18 H13 V-6 C13 7 -13 7 -13 -6 Z", fill=body, stroke=S.INK, stroke_width=1.5)
    c.path("M-13 -13 C-22 -13 -22 -2 -11 1 M13 -13 C22 -13 22 -2 11 1", fill="none",
           stroke=edge, stroke_width=3, stroke_linecap="round")
    c.rect(-3, 5, 6, 8, fill=body, stroke=S.INK, stroke_width=1.2)
    c.rect(-11, 13, 22, 6, rx=2, fill=body, stroke=S.INK, stroke_width=1.5)
    c.path("M-8 -15 C-8 -6 -6 -1 -3 2", fill="none", stroke=W, stroke_width=2, opacity=0.6,
           stroke_linecap="round")


def car_badge(c: Canvas, kind: str) -> None:
    # A small car seen from above on a round badge, nose up-right.
    colour = S.GREEN if kind == "stock" else S.RED
    c.circle(0, 0, 21, fill=looks.dome_fill(c, colour, 0.4, 0.3), stroke=S.INK,
             stroke_width=1.5)
    with c.group(transform="rotate(-35)"):
        if kind == "formula":
            c.path("M-16 -2 h5 v-2 h14 l11 2 v4 l-11 2 h-14 v-2 h-5 Z", fill=W, stroke=S.INK,
                   stroke_width=1)
            for x in (-8, 8):
                c.rect(x - 3, -10, 6, 4, rx=1, fill=S.INK)
                c.rect(x - 3, 6, 6, 4, rx=1, fill=S.INK)
            c.rect(-18, -7, 3, 14, rx=1, fill=W, stroke=S.INK, stroke_width=1)
        else:
            c.rect(-15, -8, 30, 16, rx=5, fill=W, stroke=S.INK, stroke_width=1)
            c.path("M4 -6 L9 -5 L9 5 L4 6 Z", fill=S.BLUE_DARK)
            c.circle(-3, 0, 4, fill=S.BLUE_DARK)
            c.circle(-3, 0, 1.8, fill=W)


def draw_icon(c: Canvas, frame: int) -> None:
    if frame == 0:
        # Not good enough: a grey trophy behind a red "no" sign.
        with c.group(opacity=0.6):
            trophy(c, S.SLATE_300)
        c.circle(0, 0, 19, fill="none", stroke=S.RED, stroke_width=5)
        c.line(-13, 13, 13, -13, stroke=S.RED, stroke_width=5, stroke_linecap="round")
    elif frame == 1:
        trophy(c, S.GOLD)
    elif frame == 2:
        car_badge(c, "stock")
    elif frame == 3:
        car_badge(c, "formula")
    else:
        # New cups: two trophies side by side.
        with c.group(transform="translate(-8 2) scale(0.75)"):
            trophy(c, S.SILVER)
        with c.group(transform="translate(8 0) scale(0.85)"):
            trophy(c, S.GOLD)


def card_icon(c: Canvas, frame: int) -> None:
    with c.group(transform=f"translate({num(c.cx)} {num(c.cy)})",
                 filter=c.shadow(*S.SHADOW["icon"])):
        draw_icon(c, frame)


def pad(size: tuple[int, int]) -> tuple[int, int]:
    return size[0] + PAD_R, size[1] + PAD_B


ASSETS = [
    Sprite("spr_results_title", pad(TITLE_BAR), title_bar, origin=(TITLE_BAR[0] / 2, TITLE_BAR[1] / 2),
           mask="none"),
    Sprite("spr_results_place", pad(PLACE), place_box, frames=4, cols=4,
           origin=(0, PLACE[1] / 2), mask="none"),
    Sprite("spr_results_namebar", pad(NAMEBAR), name_bar, frames=4, cols=1,
           origin=(0, NAMEBAR[1] / 2), mask="none"),
    Sprite("spr_results_points", pad(POINTS), points_field, frames=2, cols=2,
           origin=(0, POINTS[1] / 2), mask="none"),
    Sprite("spr_results_money", pad(MONEY), money_field, origin=(0, MONEY[1] / 2), mask="none"),
    Sprite("spr_results_next", pad(NEXT), next_button, origin=(0, 0), mask="none"),
    Sprite("spr_results_banner", pad(BANNER), banner, origin=(BANNER[0] / 2, 0), mask="none"),
    Sprite("spr_results_cup_back", (800, 480), cup_backdrop, origin=(0, 0), mask="none"),
    Sprite("spr_results_cube", (CUBE, CUBE), cube, origin="centre", mask="none"),
    Sprite("spr_results_card_box", pad(CARD_BOX), card_box, frames=4, cols=4,
           origin=(0, CARD_BOX[1] / 2), mask="none"),
    Sprite("spr_results_card_bar", pad(CARD_BAR), card_bar, frames=2, cols=1,
           origin=(0, CARD_BAR[1] / 2), mask="none"),
    Sprite("spr_results_card_icon", (ICON, ICON), card_icon, frames=5, cols=5, origin="centre",
           mask="none"),
]
