"""Single race screens: the difficulty and name rows of the single-player screen, and the track choice's list panel, picture frame, step arrows and number boxes"""

from __future__ import annotations

from svgkit import Canvas, Sprite, darken, lighten, num
import looks
import style as S

ORDER = 55

# Room to the right and below each picture for its baked shadow.
PAD_R, PAD_B = 6, 8

# ---- the single-player screen's two slim rows -----------------------------------------------------
# Each picture's frame starts at its tap rectangle's top-left corner (origin (0, 0)): the
# difficulty row is 373 x 40, the name row 543 x 40.
SETTING = (373, 40)
NAMEROW = (543, 40)


def slim_field(c: Canvas, w: float, h: float) -> None:
    """A dark rounded field with a blue rim: a setting that changes when tapped."""
    dx, dy, sd, op = S.SHADOW["button"]
    with c.group(filter=c.shadow(dx, dy, sd, op)):
        c.rect(1, 1, w - 2, h - 2, rx=S.RADIUS["box"],
               fill=c.linear([(0, S.SLATE_700), (1, S.SLATE_900)]), stroke=S.INK,
               stroke_width=S.OUTLINE["ui"])
    c.rect(3, 3, w - 6, h - 6, rx=S.RADIUS["box"] - 2, fill="none", stroke=S.BLUE_LIGHT,
           stroke_width=1, opacity=0.45)
    looks.gloss(c, 1, 1, w - 2, h - 2, S.RADIUS["box"], opacity=0.12)


def setting(c: Canvas, _: int) -> None:
    w, h = SETTING
    slim_field(c, w, h)
    # A small chevron at the right end: tapping steps on to the next value.
    looks.line_icon(c, f"M{num(w - 20)} {num(h / 2 - 6)} l6 6 l-6 6", colour=S.WHITE, width=2.2)


def namerow(c: Canvas, _: int) -> None:
    w, h = NAMEROW
    slim_field(c, w, h)
    # The well the name sits in, after the "Name:" label.
    c.rect(84, 6, w - 134, h - 12, rx=6, fill=S.NIGHT, stroke=S.SLATE_500, stroke_width=1,
           opacity=0.85)
    # A pencil at the right end: tapping edits the name.
    px, py = w - 28, h / 2
    with c.group(transform=f"translate({num(px)} {num(py)}) rotate(-45)"):
        with c.group(filter=c.shadow(*S.SHADOW["icon"])):
            c.rect(-10, -3.5, 16, 7, rx=1, fill=S.AMBER, stroke=S.INK, stroke_width=1)
            c.path("M6 -3.5 L11 0 L6 3.5 Z", fill=S.SLATE_100, stroke=S.INK, stroke_width=1,
                   stroke_linejoin="round")
            c.rect(-13, -3.5, 3, 7, rx=1, fill=S.RED_LIGHT, stroke=S.INK, stroke_width=1)


# ---- the track choice ---------------------------------------------------------------------------
# The list panel lies behind the five rows (centres 37 px apart); the selected, middle row has
# the selection bar. The panel's frame is drawn with its top-left at (16, 86).
LISTPANEL = (368, 196)
LIST_MIDDLE_Y = 98  # the middle row's centre, in the panel
ROW_GAP = 37


def listpanel(c: Canvas, _: int) -> None:
    w, h = LISTPANEL
    looks.panel(c, 1, 1, w - 2, h - 2, accent=S.BLUE)
    # Thin separators between the rows, fading toward the ends of the window.
    for k in (-2, -1, 1, 2):
        y = LIST_MIDDLE_Y + (k - 0.5 if k > 0 else k + 0.5) * ROW_GAP
        c.line(22, y, w - 22, y, stroke=S.SLATE_500, stroke_width=1,
               opacity=0.55 if abs(k) == 1 else 0.3)
    # The selection bar.
    bar_h = 34
    c.rect(10, LIST_MIDDLE_Y - bar_h / 2, w - 20, bar_h, rx=8, fill=S.BLUE, opacity=0.35)
    c.rect(10, LIST_MIDDLE_Y - bar_h / 2, 5, bar_h, rx=2, fill=S.AMBER, opacity=0.9)


# The picture frame around the 316 x 210 preview: a bezel 6 px wide on every side, drawn with its
# top-left 6 px up and left of the picture.
PICTURE = (316, 210)
BEZEL = 6
PICFRAME = (PICTURE[0] + 2 * BEZEL, PICTURE[1] + 2 * BEZEL)


def picframe(c: Canvas, _: int) -> None:
    w, h = PICFRAME
    dx, dy, sd, op = S.SHADOW["ui"]
    with c.group(filter=c.shadow(dx, dy, sd, op)):
        c.rect(1, 1, w - 2, h - 2, rx=S.RADIUS["box"],
               fill=c.linear([(0, S.SLATE_500), (1, S.SLATE_900)], x1=0, y1=0, x2=0.4, y2=1),
               stroke=S.INK, stroke_width=S.OUTLINE["ui"])
    # The well the picture fills; it shows through the picture's 80 % opacity as a dark tint.
    c.rect(BEZEL, BEZEL, PICTURE[0], PICTURE[1], rx=3, fill=S.NIGHT, stroke=S.INK,
           stroke_width=1)
    c.rect(3, 3, w - 6, h - 6, rx=S.RADIUS["box"] - 2, fill="none", stroke=S.WHITE,
           stroke_opacity=S.RIM_OPACITY, stroke_width=1)


# Step arrows of the list (60 x 40, up and down) and of the laps and opponents (40 x 60, left and
# right), each centred in a 60 x 60 frame: frames left, right, up, down.
STEPPER = 60


def stepper(c: Canvas, frame: int) -> None:
    # Frames 0 to 3 left, right, up, down; 4 to 7 the same in the disabled look (an arrow that
    # would change nothing), as solid as the others.
    off, way = frame >= 4, frame % 4
    across = way in (0, 1)  # left and right stand upright
    w, h = (40, 60) if across else (60, 40)
    x0, y0 = (STEPPER - w) / 2, (STEPPER - h) / 2
    if off:
        looks.muted_button(c, x0 + 1, y0 + 1, w - 2, h - 2, radius=S.RADIUS["button"])
    else:
        looks.button(c, x0 + 1, y0 + 1, w - 2, h - 2, colour=S.BLUE, radius=S.RADIUS["button"])
    angle = {0: 180, 1: 0, 2: -90, 3: 90}[way]
    with c.group(transform=f"translate({num(STEPPER / 2)} {num(STEPPER / 2 - 1)}) "
                           f"rotate({angle})"):
        looks.line_icon(c, "M-4 -9 L5 0 L-4 9", colour=S.SLATE_300 if off else S.WHITE, width=4)


# The box the laps and the opponents are shown in, between their arrows.
VALUEBOX = (100, 60)


def valuebox(c: Canvas, _: int) -> None:
    w, h = VALUEBOX
    c.rect(3, 4, w - 6, h - 8, rx=S.RADIUS["box"], fill=S.NIGHT, stroke=S.INK,
           stroke_width=S.OUTLINE["ui"], filter=c.inner_shade(1, 2, 2, 0.5))
    c.rect(5, 6, w - 10, h - 12, rx=S.RADIUS["box"] - 2, fill="none", stroke=S.AMBER,
           stroke_width=1.2, opacity=0.7)
    c.rect(8, 8, w - 16, (h - 16) * 0.4, rx=5,
           fill=c.linear([(0, lighten(S.SLATE_500, 0.2), 0.35), (1, darken(S.SLATE_500, 0.2), 0)]))


ASSETS = [
    Sprite("spr_single_setting", (SETTING[0] + PAD_R, SETTING[1] + PAD_B), setting,
           origin=(0, 0), mask="none"),
    Sprite("spr_single_namerow", (NAMEROW[0] + PAD_R, NAMEROW[1] + PAD_B), namerow,
           origin=(0, 0), mask="none"),
    Sprite("spr_single_listpanel", (LISTPANEL[0] + PAD_R, LISTPANEL[1] + PAD_B), listpanel,
           origin=(0, 0), mask="none"),
    Sprite("spr_single_picframe", (PICFRAME[0] + PAD_R, PICFRAME[1] + PAD_B), picframe,
           origin=(0, 0), mask="none"),
    Sprite("spr_single_stepper", (STEPPER + PAD_R, STEPPER + PAD_B), stepper, frames=8,
           origin=(STEPPER / 2, STEPPER / 2), mask="none"),
    Sprite("spr_single_valuebox", VALUEBOX, valuebox, origin=(0, 0), mask="none"),
]
