"""Message box and the placeholders of a track's pictures"""

from __future__ import annotations

from svgkit import Canvas, Sprite, darken
import looks
import style as S

ORDER = 50
TITLE = "Message box and the placeholders of a track's pictures"

# The message box: a dialog panel centred on the screen, wide enough for a line such as
# "All androids have one(at least a virtual)" in fnt_arial and four lines of text above the
# buttons, which sit 40 px below the centre. The frame leaves room for the baked shadow.
BOX_W, BOX_H = 560, 232
BOX_PAD = 4
BOX_FRAME = (BOX_W + 3 * BOX_PAD, BOX_H + 4 * BOX_PAD)

# A button of the box: 110 x 50, its hit area exactly.
BUTTON_W, BUTTON_H = 110, 50
BUTTON_PAD = 2
BUTTON_FRAME = (BUTTON_W + 3 * BUTTON_PAD + 2, BUTTON_H + 3 * BUTTON_PAD + 2)

# A track's preview (480 x 320, origin at its centre) and its minimap (the 78 x 47 unit play
# room divided by 20: 249.6 x 150.4, origin at its centre), in whole pixels.
PREVIEW = (480, 320)
MINIMAP = (250, 150)


def message(c: Canvas, _: int) -> None:
    looks.panel(c, BOX_PAD, BOX_PAD, BOX_W, BOX_H, accent=S.BLUE, tab=10)
    # A faint band behind the text block keeps long lines readable on the gradient.
    c.rect(BOX_PAD + 24, BOX_PAD + 26, BOX_W - 48, 118, rx=S.RADIUS["box"], fill=S.INK,
           opacity=0.18)


def message_button(c: Canvas, frame: int) -> None:
    # 0 every answer; 1 the "Yes" of a question that destroys something (red: it cannot be undone)
    looks.button(c, BUTTON_PAD, BUTTON_PAD, BUTTON_W, BUTTON_H, colour=S.RED if frame else S.BLUE)


def no_picture(c: Canvas, _: int) -> None:
    w, h = c.width, c.height
    c.rect(0, 0, w, h, fill=c.linear([(0, S.SLATE_700), (1, S.NIGHT)], x1=0, y1=0, x2=0, y2=1))
    # A quiet grass-and-asphalt hint of a track, seen from above.
    c.ellipse(w / 2, h / 2, 170, 100, fill="none", stroke=darken(S.GRASS, 0.55),
              stroke_width=54, opacity=0.55)
    c.ellipse(w / 2, h / 2, 170, 100, fill="none", stroke=S.ASPHALT_DARK, stroke_width=34)
    c.ellipse(w / 2, h / 2, 170, 100, fill="none", stroke=S.SLATE_500, stroke_width=2,
              stroke_dasharray="10 12", opacity=0.9)
    # The picture icon, a frame with a hill and a sun, struck through; drawn about the centre
    # and scaled up as one.
    cx, cy = w / 2, h / 2
    with c.group(transform=f"translate({cx} {cy}) scale(1.5)"):
        looks.line_icon(c, "M-36 -26 h72 v52 h-72 Z", colour=S.SLATE_300)
        looks.line_icon(c, "M-30 20 l20 -22 l14 14 l10 -9 l16 17", colour=S.SLATE_300)
        c.circle(16, -12, 5, fill=S.SLATE_300)
        looks.line_icon(c, "M-46 36 L46 -36", colour=S.RED_LIGHT)
    c.rect(1, 1, w - 2, h - 2, fill="none", stroke=S.SLATE_500, stroke_width=2)


def no_minimap(c: Canvas, _: int) -> None:
    # Drawn over a preview, so mostly see-through: a dashed outline where a circuit would be.
    w, h = c.width, c.height
    c.rect(w / 2 - 70, h / 2 - 34, 140, 68, rx=34, fill="none", stroke=S.WHITE,
           stroke_width=4, stroke_dasharray="9 9", stroke_linecap="round", opacity=0.55)
    c.circle(w / 2, h / 2, 10, fill="none", stroke=S.WHITE, stroke_width=3, opacity=0.55)
    c.path(f"M{w / 2 - 5} {h / 2 + 5} L{w / 2 + 5} {h / 2 - 5}", stroke=S.WHITE,
           stroke_width=3, stroke_linecap="round", opacity=0.55)


ASSETS = [
    Sprite("spr_message", BOX_FRAME, message, origin=(BOX_PAD + BOX_W / 2, BOX_PAD + BOX_H / 2),
           mask="none"),
    Sprite("spr_message_box", BUTTON_FRAME, message_button, frames=2,
           origin=(BUTTON_PAD + BUTTON_W / 2, BUTTON_PAD + BUTTON_H / 2), mask="none"),
    Sprite("NO_PICTURE_SPRITE", PREVIEW, no_picture, origin=(240, 160), mask="none"),
    Sprite("NO_MINIMAP_SPRITE", MINIMAP, no_minimap, origin=(124.8, 75.2), mask="none"),
]
