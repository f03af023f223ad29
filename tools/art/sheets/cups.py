"""Cup race screen: the panel with the cup's title band, the race rows, the standings rows with their place badges, the prize chips, the laps and cars boxes and the frame round the track's picture"""

from __future__ import annotations

from svgkit import Canvas, Sprite, darken, lighten
import looks
import style as S

ORDER = 56

# Room to the right and below each picture for its baked shadow; every origin is (0, 0) at the
# top-left of the rectangle the game lays it on.
PAD_R, PAD_B = 6, 8

MEDALS = [S.GOLD, S.SILVER, S.BRONZE]

# The panel behind both views: 720 x 340 from (40, 54), its title band 36 px high.
PANEL = (720, 340)
PANEL_TAB = 36


def cup_panel(c: Canvas, _: int) -> None:
    w, h = PANEL
    looks.panel(c, 1, 1, w - 2, h - 2, accent=S.BLUE, tab=PANEL_TAB)


# A race of the cup: a number cell on the left, the track's name beside it. Frame 1 is the race
# being run.
RACEROW = (320, 34)


def race_row(c: Canvas, frame: int) -> None:
    w, h = RACEROW
    current = frame == 1
    body = S.BLUE_DARK if current else S.SLATE_700
    with c.group(filter=c.shadow(*S.SHADOW["button"])):
        c.rect(1, 1, w - 2, h - 2, rx=S.RADIUS["box"], fill=looks.body_fill(c, body, 0.2, 0.2),
               stroke=S.INK, stroke_width=S.OUTLINE["ui"])
    cell = S.AMBER if current else S.SLATE_500
    c.rect(4, 4, 30, h - 8, rx=7, fill=looks.body_fill(c, cell, 0.3, 0.25), stroke=S.INK,
           stroke_width=S.OUTLINE["fine"])
    if current:
        looks.gloss(c, 1, 1, w - 2, h - 2, S.RADIUS["box"], opacity=0.25)
        # A bright edge on the right says "this one next".
        c.rect(w - 10, 6, 4, h - 12, rx=2, fill=S.AMBER_LIGHT)


# A standing: the whole row from x 80 to 720. Frame 1 is the player's own.
STANDROW = (640, 32)


def stand_row(c: Canvas, frame: int) -> None:
    w, h = STANDROW
    mine = frame == 1
    body = S.BLUE if mine else S.SLATE_700
    with c.group(filter=c.shadow(*S.SHADOW["button"])):
        c.rect(1, 1, w - 2, h - 2, rx=S.RADIUS["box"], fill=looks.body_fill(c, body, 0.2, 0.25),
               stroke=S.INK, stroke_width=S.OUTLINE["ui"])
    if mine:
        looks.gloss(c, 1, 1, w - 2, h - 2, S.RADIUS["box"], opacity=0.3)
    else:
        # A faint well behind the car picture.
        c.rect(74, 4, 56, h - 8, rx=6, fill=S.INK, opacity=0.3)


# The place of a standing ("1st" ... "8th" is written on it): gold, silver, bronze, then plain.
PLACE = (60, 26)


def place_badge(c: Canvas, frame: int) -> None:
    w, h = PLACE
    colour = MEDALS[frame] if frame < 3 else S.SLATE_500
    c.rect(1, 1, w - 2, h - 2, rx=S.RADIUS["badge"], fill=looks.body_fill(c, colour, 0.35, 0.3),
           stroke=S.INK, stroke_width=S.OUTLINE["fine"] * 1.5)
    looks.gloss(c, 1, 1, w - 2, h - 2, S.RADIUS["badge"], opacity=0.35)


# A money prize: a medal disc on the left (the place is written on it), then a coin and the
# amount. Gold, silver, bronze.
PRIZE = (112, 54)


def prize_chip(c: Canvas, frame: int) -> None:
    w, h = PRIZE
    colour = MEDALS[frame]
    with c.group(filter=c.shadow(*S.SHADOW["button"])):
        c.rect(1, 1, w - 2, h - 2, rx=S.RADIUS["box"], fill=c.linear([(0, S.SLATE_700),
                                                                        (1, S.SLATE_900)]),
               stroke=S.INK, stroke_width=S.OUTLINE["ui"])
    c.rect(3, 3, w - 6, h - 6, rx=S.RADIUS["box"] - 2, fill="none", stroke=colour,
           stroke_width=1.2, opacity=0.55)
    cx, cy, r = 20, h / 2, 14
    c.circle(cx, cy, r, fill=looks.dome_fill(c, colour, 0.4, 0.3), stroke=S.INK,
             stroke_width=S.OUTLINE["fine"] * 1.5)
    c.circle(cx, cy, r - 4, fill="none", stroke=darken(colour, 0.3), stroke_width=1,
             opacity=0.8)


# "Laps" and "Cars": a small dark box with the label on top and the number big below it.
INFOBOX = (156, 104)


def info_box(c: Canvas, _: int) -> None:
    w, h = INFOBOX
    with c.group(filter=c.shadow(*S.SHADOW["button"])):
        c.rect(1, 1, w - 2, h - 2, rx=S.RADIUS["box"], fill=c.linear([(0, S.SLATE_900),
                                                                        (1, S.NIGHT)]),
               stroke=S.INK, stroke_width=S.OUTLINE["ui"])
    # The label's band.
    c.rect(6, 6, w - 12, 28, rx=6, fill=S.SLATE_500, opacity=0.6)
    c.rect(3, 3, w - 6, h - 6, rx=S.RADIUS["box"] - 2, fill="none", stroke=S.BLUE_LIGHT,
           stroke_width=1, opacity=0.35)


# The rim round the race's picture (316 x 210), 4 px wide; the inside stays clear.
PICTURE = (316, 210)
RIM = 4
PICFRAME = (PICTURE[0] + 2 * RIM, PICTURE[1] + 2 * RIM)


def picture_frame(c: Canvas, _: int) -> None:
    w, h = PICFRAME
    outer = f"M1 {RIM + 6} Q1 1 {RIM + 6} 1 H{w - RIM - 6} Q{w - 1} 1 {w - 1} {RIM + 6} " \
            f"V{h - RIM - 6} Q{w - 1} {h - 1} {w - RIM - 6} {h - 1} H{RIM + 6} " \
            f"Q1 {h - 1} 1 {h - RIM - 6} Z"
    inner = f"M{RIM} {RIM} V{h - RIM} H{w - RIM} V{RIM} Z"
    c.path(outer + " " + inner, fill=c.linear([(0, lighten(S.STEEL, 0.2)), (1, S.STEEL_DARK)],
                                              x1=0, y1=0, x2=1, y2=1),
           fill_rule="evenodd", stroke=S.INK, stroke_width=S.OUTLINE["fine"])
    c.rect(RIM - 0.5, RIM - 0.5, w - 2 * RIM + 1, h - 2 * RIM + 1, fill="none", stroke=S.INK,
           stroke_width=1)


ASSETS = [
    Sprite("spr_cups_panel", (PANEL[0] + PAD_R, PANEL[1] + PAD_B), cup_panel, mask="none"),
    Sprite("spr_cups_racerow", (RACEROW[0] + PAD_R, RACEROW[1] + PAD_B), race_row, frames=2,
           cols=1, mask="none"),
    Sprite("spr_cups_standrow", (STANDROW[0] + PAD_R, STANDROW[1] + PAD_B), stand_row, frames=2,
           cols=1, mask="none"),
    Sprite("spr_cups_place", PLACE, place_badge, frames=4, cols=4, mask="none"),
    Sprite("spr_cups_prize", (PRIZE[0] + PAD_R, PRIZE[1] + PAD_B), prize_chip, frames=3, cols=3,
           mask="none"),
    Sprite("spr_cups_infobox", (INFOBOX[0] + PAD_R, INFOBOX[1] + PAD_B), info_box, mask="none"),
    Sprite("spr_cups_picframe", PICFRAME, picture_frame, mask="none"),
]
