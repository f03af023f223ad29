"""Editor track list: the Delete, New and Load buttons and the box under the track picture that tells whether the circuit is complete and how many cars its grid takes"""

from __future__ import annotations

from svgkit import Canvas, Sprite
import looks
import style as S

ORDER = 57

# Each picture's frame starts at its tap rectangle's top-left corner (origin (0, 0)), with room
# to the right and below for the baked shadow.
PAD_R, PAD_B = 6, 8

# The three buttons in a row at y 380 to 420: 195 x 40 each. Frames: Delete (red), New (blue),
# Load (green), and the look of a button that waits for a track.
BUTTON = (195, 40)
BUTTON_COLOURS = [S.RED, S.BLUE, S.GREEN, S.SLATE_500]


def button(c: Canvas, frame: int) -> None:
    w, h = BUTTON
    with c.group(opacity=0.55 if frame == 3 else None):
        looks.button(c, 1, 1, w - 2, h - 1, colour=BUTTON_COLOURS[frame])
    if frame == 3:
        return
    # A small line icon at the left end: a bin, a plus, an arrow into the editor.
    x, y = 22, h / 2 - 0.5
    if frame == 0:
        looks.line_icon(c, f"M{x - 7} {y - 6} h14 M{x - 3} {y - 6} v-3 h6 v3 "
                           f"M{x - 5.5} {y - 6} l1.2 14 h8.6 l1.2 -14 M{x - 1.6} {y - 2} v7 "
                           f"M{x + 1.6} {y - 2} v7", width=2)
    elif frame == 1:
        looks.line_icon(c, f"M{x} {y - 8} v16 M{x - 8} {y} h16", width=2.6)
    else:
        looks.line_icon(c, f"M{x - 9} {y} h14 M{x} {y - 6} l6 6 l-6 6", width=2.6)


# The box under the 316 x 210 picture: two text lines at 24 and 60 px below its top.
INFO = (316, 84)


def info(c: Canvas, _: int) -> None:
    w, h = INFO
    c.rect(1, 1, w - 2, h - 2, rx=S.RADIUS["box"],
           fill=c.linear([(0, S.SLATE_700, 0.92), (1, S.SLATE_900, 0.92)]), stroke=S.INK,
           stroke_width=S.OUTLINE["ui"], filter=c.shadow(*S.SHADOW["button"]))
    c.rect(3, 3, w - 6, h - 6, rx=S.RADIUS["box"] - 2, fill="none", stroke=S.WHITE,
           stroke_opacity=S.RIM_OPACITY, stroke_width=1)
    # A faint line between the two texts.
    c.line(24, h / 2 - 1, w - 24, h / 2 - 1, stroke=S.SLATE_500, stroke_width=1, opacity=0.6)
    looks.gloss(c, 1, 1, w - 2, h - 2, S.RADIUS["box"], opacity=0.08)


ASSETS = [
    Sprite("spr_editor_list_button", (BUTTON[0] + PAD_R, BUTTON[1] + PAD_B), button, frames=4,
           cols=1, origin=(0, 0), mask="none"),
    Sprite("spr_editor_list_info", (INFO[0] + PAD_R, INFO[1] + PAD_B), info, origin=(0, 0),
           mask="none"),
]
