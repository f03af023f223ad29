"""The editor's save and load dialogs: their panels, the small box, buttons and list arrows"""

from __future__ import annotations

from svgkit import Canvas, Sprite, darken, num
import looks
import style as S

ORDER = 59
TITLE = "The editor's save and load dialogs: their panels, the small box, buttons and list arrows"

# Every picture here is drawn by the game with its origin at the top-left corner of the panel or
# button it shows; the frame leaves PAD px on every side for the baked shadow.
PAD = 12
BUTTON_PAD = 6

# The panels and the box at the sizes of their screen rectangles.
SAVE_PANEL = (520, 200)  # x 140 to 660, y 20 to 220
LOAD_PANEL = (720, 340)  # x 40 to 760, y 70 to 410
LITTLE_BOX = (320, 140)  # x 240 to 560, y 120 to 260

# Places inside the save panel (panel pixels): the title band over the left half, the name
# field (the game draws its red or green bar over it) and the well of the track picture.
SAVE_BAND_W, SAVE_BAND_H = 262, 32
SAVE_NAME = (16, 42, 228, 34)      # x, y, w, h
SAVE_PICTURE = (264, 20, 240, 160)
SAVE_RULE_Y = 86

# Places inside the load panel: the well behind the five rows and the well of the picture.
LOAD_LIST = (50, 65, 300, 160)
LOAD_PICTURE = (400, 30, 240, 160)

# Buttons at their largest screen size; the game scales a frame to each button's rectangle.
ANSWER_BUTTON = (93, 40)  # "No" and "Yes" of the overwrite question
GO_BUTTON = (124, 64)     # "Ok", "Load"
ARROW = (70, 50)          # the list's up and down arrows


def framed(size: tuple[int, int], pad: int) -> tuple[int, int]:
    return size[0] + 2 * pad, size[1] + 2 * pad


def well(c: Canvas, x: float, y: float, w: float, h: float, radius: float = 6) -> None:
    """A recess in a panel: darker than the panel, shaded under its top edge, a faint light lip
    along its bottom."""
    c.rect(x, y, w, h, rx=radius, fill=S.NIGHT, opacity=0.55, stroke=S.INK,
           stroke_width=S.OUTLINE["fine"])
    c.rect(x + 1, y + 1, w - 2, min(12, h / 2), rx=radius - 1,
           fill=c.linear([(0, S.INK, 0.6), (1, S.INK, 0)]))
    c.line(x + radius, y + h + 0.5, x + w - radius, y + h + 0.5, stroke=S.WHITE,
           stroke_width=1, opacity=0.12)


def disk_icon(c: Canvas, cx: float, cy: float) -> None:
    """A floppy disk, the sign of saving, in line-icon style."""
    d = (f"M{num(cx - 10)} {num(cy - 11)} H{num(cx + 6)} L{num(cx + 11)} {num(cy - 6)} "
         f"V{num(cy + 11)} H{num(cx - 11)} V{num(cy - 10)} Z "
         f"M{num(cx - 6)} {num(cy - 11)} V{num(cy - 4)} H{num(cx + 5)} V{num(cy - 11)} "
         f"M{num(cx - 6)} {num(cy + 11)} V{num(cy + 3)} H{num(cx + 6)} V{num(cy + 11)}")
    looks.line_icon(c, d, colour=S.WHITE, width=2.2)


def folder_icon(c: Canvas, cx: float, cy: float) -> None:
    """An open folder, the sign of loading, in line-icon style."""
    d = (f"M{num(cx - 13)} {num(cy + 10)} V{num(cy - 9)} H{num(cx - 5)} L{num(cx - 2)} "
         f"{num(cy - 6)} H{num(cx + 10)} V{num(cy - 2)} "
         f"M{num(cx - 13)} {num(cy + 10)} L{num(cx - 8)} {num(cy - 2)} H{num(cx + 15)} "
         f"L{num(cx + 10)} {num(cy + 10)} Z")
    looks.line_icon(c, d, colour=S.SLATE_300, width=2.2)


def save_panel(c: Canvas, _: int) -> None:
    w, h = SAVE_PANEL
    x0, y0 = PAD, PAD
    looks.panel(c, x0, y0, w, h, accent=S.BLUE)
    # The title band over the left half, its right end cut on the slant, under "Save as".
    cid = c.uid("clip")
    c.defs(f'<clipPath id="{cid}"><rect x="{x0}" y="{y0}" width="{w}" height="{h}" '
           f'rx="{S.RADIUS["panel"]}"/></clipPath>')
    band = (f"M{x0} {y0} H{num(x0 + SAVE_BAND_W)} L{num(x0 + SAVE_BAND_W - 14)} "
            f"{num(y0 + SAVE_BAND_H)} H{x0} Z")
    with c.group(clip_path=f"url(#{cid})"):
        c.path(band, fill=looks.body_fill(c, S.BLUE, 0.2, 0.2))
        c.path(f"M{x0} {num(y0 + SAVE_BAND_H)} H{num(x0 + SAVE_BAND_W - 14)}", stroke=S.INK,
               stroke_width=2, opacity=0.5)
        looks.gloss(c, x0, y0, SAVE_BAND_W - 10, SAVE_BAND_H * 2, S.RADIUS["panel"], opacity=0.3)
    disk_icon(c, x0 + SAVE_BAND_W - 44, y0 + SAVE_BAND_H / 2)
    nx, ny, nw, nh = SAVE_NAME
    well(c, x0 + nx, y0 + ny, nw, nh)
    c.line(x0 + 16, y0 + SAVE_RULE_Y, x0 + 244, y0 + SAVE_RULE_Y, stroke=S.SLATE_500,
           stroke_width=1.5, opacity=0.9)
    px, py, pw, ph = SAVE_PICTURE
    well(c, x0 + px - 4, y0 + py - 4, pw + 8, ph + 8, radius=S.RADIUS["box"] - 4)
    c.rect(x0 + px, y0 + py, pw, ph, fill=S.ASPHALT_DARK, opacity=0.6)


def load_panel(c: Canvas, _: int) -> None:
    w, h = LOAD_PANEL
    x0, y0 = PAD, PAD
    looks.panel(c, x0, y0, w, h, accent=S.BLUE)
    folder_icon(c, x0 + 36, y0 + 34)
    lx, ly, lw, lh = LOAD_LIST
    well(c, x0 + lx, y0 + ly, lw, lh)
    # The divider between the list and the picture.
    c.line(x0 + 372, y0 + 24, x0 + 372, y0 + h - 24, stroke=S.SLATE_500, stroke_width=1.5,
           opacity=0.8)
    px, py, pw, ph = LOAD_PICTURE
    well(c, x0 + px - 4, y0 + py - 4, pw + 8, ph + 8, radius=S.RADIUS["box"] - 4)
    c.rect(x0 + px, y0 + py, pw, ph, fill=S.ASPHALT_DARK, opacity=0.6)


def little_box(c: Canvas, _: int) -> None:
    w, h = LITTLE_BOX
    looks.panel(c, PAD, PAD, w, h, accent=S.BLUE, radius=S.RADIUS["box"], tab=8)


def answer_button(c: Canvas, frame: int) -> None:
    # 0: the answer that keeps the track ("No"); 1: the one that overwrites it ("Yes"), in red
    # because it cannot be undone.
    w, h = ANSWER_BUTTON
    looks.button(c, BUTTON_PAD, BUTTON_PAD, w, h, colour=S.RED if frame else S.BLUE)


def go_button(c: Canvas, _: int) -> None:
    w, h = GO_BUTTON
    looks.button(c, BUTTON_PAD, BUTTON_PAD, w, h, colour=S.GREEN)


def arrow(c: Canvas, frame: int) -> None:
    # Frames: up, down, then the same greyed (nothing more that way).
    w, h = ARROW
    greyed = frame >= 2
    down = frame % 2 == 1
    x, y = BUTTON_PAD, BUTTON_PAD
    if greyed:
        looks.muted_button(c, x, y, w, h)
    else:
        looks.button(c, x, y, w, h, colour=S.GREEN)
    cx, cy = x + w / 2, y + h / 2 - 1
    k = 1 if down else -1
    chevron = (f"M{num(cx - 14)} {num(cy - 6 * k)} L{num(cx)} {num(cy + 7 * k)} "
               f"L{num(cx + 14)} {num(cy - 6 * k)}")
    looks.line_icon(c, chevron, colour=S.SLATE_300 if greyed else S.WHITE, width=4)


ASSETS = [
    Sprite("spr_TM_lines_save", framed(SAVE_PANEL, PAD), save_panel, origin=(PAD, PAD),
           mask="none"),
    Sprite("spr_TM_lines_load", framed(LOAD_PANEL, PAD), load_panel, origin=(PAD, PAD),
           mask="none"),
    Sprite("spr_TM_littlebox", framed(LITTLE_BOX, PAD), little_box, origin=(PAD, PAD),
           mask="none"),
    Sprite("spr_kerb_ruta", framed(ANSWER_BUTTON, BUTTON_PAD), answer_button, frames=2,
           origin=(BUTTON_PAD, BUTTON_PAD), mask="none"),
    Sprite("spr_ruta", framed(GO_BUTTON, BUTTON_PAD), go_button, origin=(BUTTON_PAD, BUTTON_PAD),
           mask="none"),
    Sprite("spr_greenpil", framed(ARROW, BUTTON_PAD), arrow, frames=4, cols=2,
           origin=(BUTTON_PAD, BUTTON_PAD), mask="none"),
]
