"""Editor help: the help box with its title tab, the previous-page and next-page buttons, and the pictures of the seven help pages, drawn from the real pieces, scenery and panel buttons"""

from __future__ import annotations

import math

from svgkit import Canvas, Sprite, darken, lighten, mix, num
import looks
import reuse
import style as S

ORDER = 62

TP = reuse.sheet("track_pieces")
SC = reuse.sheet("scenery")
GR = reuse.sheet("grounds")
EP = reuse.sheet("editor_panel")
CARS = reuse.sheet("cars")
W = S.WHITE

# ---- the box: 500 x 300 centred on the screen (150..650 x 90..390), drawn from its top-left ---
# Inside it, top to bottom: the title tab (the game writes the title on it), the page's picture
# (spr_help_images, centred at screen (400, 190)), three to five lines of text from y 262, the
# page counter and the two buttons centred 180 px left and right of the centre, 125 px below.

BOX = (500, 300)
PAD_R, PAD_B = 6, 8
TAB_W, TAB_H = 260, 32


def box(c: Canvas, _: int) -> None:
    w, h = BOX
    looks.panel(c, 1, 1, w - 2, h - 2, accent=S.BLUE)
    # The title tab at the top left, in the help button's blue, with its question mark.
    cid = c.uid("clip")
    c.defs(f'<clipPath id="{cid}"><rect x="1" y="1" width="{w - 2}" height="{h - 2}" '
           f'rx="{S.RADIUS["panel"]}"/></clipPath>')
    with c.group(clip_path=f"url(#{cid})"):
        c.path(f"M0 0 H{TAB_W} L{TAB_W - 14} {TAB_H} H0 Z", fill=looks.body_fill(c, S.BLUE),
               stroke=S.INK, stroke_width=S.OUTLINE["ui"])
        c.path(f"M0 0 H{TAB_W - 4} L{TAB_W - 9} {TAB_H * 0.45} H0 Z", fill=W, opacity=0.2)
    c.circle(22, TAB_H / 2 + 1, 10, fill=W, stroke=S.INK, stroke_width=1.2)
    c.path("M18.5 13.5 C18.5 9 26 9 26 13.5 C26 16.5 22 16.5 22 19.5", fill="none",
           stroke=S.BLUE_DARK, stroke_width=2.4, stroke_linecap="round")
    c.circle(22, 23, 1.6, fill=S.BLUE_DARK)
    # The picture's well.
    c.rect(88, 33, 324, 134, rx=8, fill=S.NIGHT, opacity=0.6, stroke=S.INK, stroke_width=1)


BUTTON = (100, 40)  # frames: previous page, next page


def button(c: Canvas, frame: int) -> None:
    w, h = BUTTON
    looks.button(c, 1, 1, w - 3, h - 3, colour=S.BLUE)
    cx, cy = w / 2, h / 2 - 1
    d = (f"M{cx + 5} {cy - 9} l-9 9 l9 9" if frame == 0 else f"M{cx - 5} {cy - 9} l9 9 l-9 9")
    looks.line_icon(c, d, width=3.6)


# ---- the pictures -------------------------------------------------------------------------------

PIC = (320, 130)


def scene(c: Canvas, ground: int = 0, scale: float = 0.5, grid: bool = True) -> str:
    """The editor's ground under the whole picture (its 64 px grid at this scale), clipped to
    the picture's rounded rectangle; returns the clip for what follows."""
    w, h = PIC
    cid = c.uid("clip")
    c.defs(f'<clipPath id="{cid}"><rect x="0" y="0" width="{w}" height="{h}" rx="7"/></clipPath>')
    clip = f"url(#{cid})"
    tile = GR.TILE * scale
    with c.group(clip_path=clip):
        for ty in range(int(h // tile) + 1):
            for tx in range(int(w // tile) + 1):
                reuse.place(c, GR.ground(ground, grid), 0, (GR.TILE, GR.TILE),
                            (tx * tile, ty * tile, tile, tile), seed=f"bg_editor{ground}/0")
    return clip


def frame_edge(c: Canvas) -> None:
    w, h = PIC
    c.rect(0.75, 0.75, w - 1.5, h - 1.5, rx=7, fill="none", stroke=S.INK, stroke_width=1.5)


def piece(c: Canvas, fn, size, x: float, y: float, k: float, angle: float = 0,
          seed: str = "", frame: int = 0, crop=None) -> None:
    """A piece drawn at heading 0 with its frame's top-left at (x, y), k picture px per world
    px; turned by angle (SVG degrees, clockwise) about the frame's centre."""
    sw, sh = size
    cw, ch = (crop[2], crop[3]) if crop else (sw, sh)
    reuse.place(c, fn, frame, size, (x, y, cw * k, ch * k), crop=crop, angle=angle, seed=seed)


def straight(c: Canvas, length: int, x: float, y: float, k: float) -> None:
    piece(c, TP.straight(length), (length, 64), x, y, k, seed=f"spr_rak{max(1, length // 64)}/0")


def icon_at(c: Canvas, draw, frame: int, size, x: float, y: float, s: float = 1.0) -> None:
    reuse.place(c, draw, frame, size, (x, y, size[0] * s, size[1] * s), seed="icon")


def arrow(c: Canvas, d: str, colour: str = S.AMBER) -> None:
    c.path(d, fill="none", stroke=S.INK, stroke_width=5.5, stroke_linecap="round",
           stroke_linejoin="round")
    c.path(d, fill="none", stroke=colour, stroke_width=3, stroke_linecap="round",
           stroke_linejoin="round")


def head(c: Canvas, x: float, y: float, angle: float, colour: str = S.AMBER) -> None:
    a = math.radians(angle)
    pts = [(x + 9 * math.cos(a), y + 9 * math.sin(a)),
           (x + 6 * math.cos(a + 2.4), y + 6 * math.sin(a + 2.4)),
           (x + 6 * math.cos(a - 2.4), y + 6 * math.sin(a - 2.4))]
    c.polygon(pts, fill=colour, stroke=S.INK, stroke_width=1.2, stroke_linejoin="round")


def tick(c: Canvas, x: float, y: float, good: bool) -> None:
    c.circle(x, y, 11, fill=looks.dome_fill(c, S.GREEN if good else S.RED), stroke=S.INK,
             stroke_width=1.5)
    d = (f"M{x - 5} {y} l3.5 4 l6.5 -8" if good else f"M{x - 4.5} {y - 4.5} l9 9 M{x + 4.5} "
         f"{y - 4.5} l-9 9")
    c.path(d, fill="none", stroke=W, stroke_width=2.6, stroke_linecap="round",
           stroke_linejoin="round")


def fingertip(c: Canvas, x: float, y: float) -> None:
    c.circle(x, y, 10, fill=W, opacity=0.35)
    c.circle(x, y, 6.5, fill=looks.dome_fill(c, "#F4D3B5", 0.2, 0.25), stroke=S.INK,
             stroke_width=1.3)


def tree(c: Canvas, frame: int, x: float, y: float, size: float = 40) -> None:
    reuse.place(c, SC.tree, frame, (SC.TREE, SC.TREE), (x - size / 2, y - size / 2, size, size),
                seed=f"spr_tree/{frame}")


def badge(c: Canvas, x: float, y: float, text: str, colour: str = S.AMBER) -> None:
    c.rect(x - 15, y - 11, 30, 22, rx=6, fill=looks.body_fill(c, colour), stroke=S.INK,
           stroke_width=1.5)
    c.raw(f'<text x="{num(x)}" y="{num(y + 5.5)}" text-anchor="middle" font-family="DejaVu Sans" '
          f'font-weight="bold" font-size="15" fill="{S.INK}">{text}</text>')


def outline_box(c: Canvas, x: float, y: float, w: float, h: float,
                colour: str = S.AMBER) -> None:
    c.rect(x, y, w, h, rx=3, fill="none", stroke=S.INK, stroke_width=4)
    c.rect(x, y, w, h, rx=3, fill="none", stroke=colour, stroke_width=2,
           stroke_dasharray="6 3")


def page_pan(c: Canvas) -> None:
    # Two fingers drag the view across the ground; the middle mouse button does the same.
    clip = scene(c)
    with c.group(clip_path=clip):
        k = 0.5
        for x in (-20, 140, 300):
            straight(c, 320, x, 58, k)
        for f, x, y in ((0, 40, 30), (3, 205, 112), (1, 280, 40), (4, 95, 118)):
            tree(c, f, x, y, 44)
        # The view, moved: where it was (faint) and where the fingers take it.
        c.rect(150, 20, 120, 72, rx=3, fill="none", stroke=W, stroke_width=1.5,
               stroke_dasharray="5 4", opacity=0.55)
        c.rect(100, 34, 120, 72, rx=3, fill=W, fill_opacity=0.1, stroke=W, stroke_width=2.2)
    arrow(c, "M250 56 H196")
    head(c, 192, 56, 180)
    fingertip(c, 262, 48)
    fingertip(c, 282, 70)
    arrow(c, "M278 88 H250", colour=W)
    head(c, 246, 88, 180, colour=W)
    # The mouse with its middle button lit.
    mx, my = 30, 98
    c.rect(mx - 13, my - 18, 26, 36, rx=12, fill=looks.body_fill(c, S.SLATE_100), stroke=S.INK,
           stroke_width=1.5)
    c.line(mx - 13, my - 4, mx + 13, my - 4, stroke=S.INK, stroke_width=1)
    c.rect(mx - 2.5, my - 14, 5, 9, rx=2.5, fill=S.AMBER, stroke=S.INK, stroke_width=1)
    frame_edge(c)


def page_filler(c: Canvas) -> None:
    # The lane ends off the grid; the align-to-grid piece fills the gap up to the grid line,
    # where the start piece begins: the last piece meets the start.
    k = 0.5
    clip = scene(c, scale=k)
    y, g, gap = 64, 192, 44 * 0.5  # the grid line the start piece begins on; the gap before it
    with c.group(clip_path=clip):
        for n in (1, 2):
            straight(c, 192, g - gap - n * 192 * k, y, k)
        piece(c, TP.filler, (64, 64), g - gap, y, k, frame=44, crop=(64 - 44, 0, 44, 64),
              seed="spr_rakN/44")
        piece(c, TP.grid_piece(True), (256, 64), g, y, k, seed="spr_grid1/0")
        c.line(g, 0, g, PIC[1], stroke=W, stroke_width=2, stroke_dasharray="4 3")
    outline_box(c, g - gap - 1, y - 1, gap + 2, 64 * k + 2)
    # The slot of the align-to-grid piece, with an arrow down to the gap.
    icon_at(c, EP.slot, 1, EP.SLOT, 110, 10)
    icon_at(c, EP.piece_icon, 5, EP.PIECE_ICON, 110, 10)
    arrow(c, f"M154 30 C166 30 {g - gap / 2 - 2} 38 {g - gap / 2} 54")
    head(c, g - gap / 2, 58, 90)
    frame_edge(c)


def page_grid2(c: Canvas) -> None:
    # A one-lane track: four start spots on its start piece; an extra grid piece as the last
    # piece, just before it, gives four more.
    k = 0.55
    clip = scene(c, scale=k)
    y = 62
    x2 = 12  # the extra grid piece, then the start piece
    with c.group(clip_path=clip):
        piece(c, TP.grid_piece(False), (256, 64), x2 - 256 * k + 126, y, k, seed="spr_grid2/0")
        piece(c, TP.grid_piece(True), (256, 64), x2 + 126, y, k, seed="spr_grid1/0")
        for x0 in (x2 - 256 * k + 126, x2 + 126):
            for point, side in TP.GRID_SPOTS:
                cx, cy = x0 + (point - 8) * k, y + (32 + side * TP.SLOT) * k
                reuse.place(c, CARS.draw_rally, int(point) % 15, CARS.RALLY,
                            (cx - 11.5, cy - 6, 23, 12), seed=f"spr_car/{int(point) % 15}")
    outline_box(c, x2 - 256 * k + 126 - 1, y - 1, 256 * k + 2, 64 * k + 2)
    badge(c, 195, 26, "4")
    arrow(c, "M214 26 H246")
    head(c, 250, 26, 0)
    badge(c, 272, 26, "8", colour=S.GREEN)
    frame_edge(c)


def page_junctions(c: Canvas) -> None:
    # Left: a junction on each lane at the same place, the crossing whole. Right: a junction
    # without its partner, which the circuit check refuses.
    k = 0.45
    clip = scene(c, scale=k)
    top = 22
    with c.group(clip_path=clip):
        for x0, partner in ((8, True), (168, False)):
            for lane in range(2):
                y = top + lane * 64 * k
                straight(c, 64, x0, y, k)
                junction = lane == 0 or partner
                fn = TP.junction((1,) if lane == 0 else (-1,)) if junction else TP.straight(192)
                piece(c, fn, (192, 64), x0 + 64 * k, y, k,
                      seed="spr_switch2/0" if junction else "spr_rak3/0")
                straight(c, 64, x0 + 256 * k, y, k)
    for x0, colour in ((8, S.GREEN_LIGHT), (168, S.RED_LIGHT)):
        outline_box(c, x0 + 64 * k - 1, top - 1, 192 * k + 2, 128 * k + 2, colour=colour)
    tick(c, 80, 108, True)
    tick(c, 240, 108, False)
    c.line(160, 8, 160, PIC[1] - 8, stroke=W, stroke_width=1.5, opacity=0.5)
    frame_edge(c)


def page_snap(c: Canvas) -> None:
    # New scenery snaps to a 32 px grid: tyre walls and a fence line up along the grid lines.
    k = 0.5
    clip = scene(c, scale=k)
    with c.group(clip_path=clip):
        # The snapping grid itself, every 32 world px.
        lines = "".join(f"M{x} 0 V{PIC[1]} " for x in range(0, PIC[0] + 1, 16))
        lines += "".join(f"M0 {y} H{PIC[0]} " for y in range(0, PIC[1] + 1, 16))
        c.path(lines, stroke=W, stroke_width=0.7, opacity=0.28, fill="none")
        for i, (f, x, y) in enumerate(((0, 64, 32), (8, 112, 32), (0, 160, 32), (16, 208, 32))):
            reuse.place(c, SC.tyre_frame, f, (SC.WALL, SC.WALL), (x - 26, y - 26, 52, 52),
                        seed=f"spr_tyrewall/{f}")
        for x in (64, 112, 160, 208):
            reuse.place(c, SC.fence, 0, (SC.WALL, SC.WALL), (x - 26, 96 - 26, 52, 52),
                        seed="spr_staket/0")
        reuse.place(c, SC.mark, 2, (SC.MARK, SC.MARK), (8, 64, 44, 44), seed="spr_mark/2")
    icon_at(c, EP.toggle, 1, EP.TOGGLE, 268, 45)
    frame_edge(c)


def page_ontop(c: Canvas) -> None:
    # Place on top off: a tap on a tree selects it (its corner marks), and the delete button
    # takes it away. On: a new tree goes on top of the old one.
    k = 0.5
    clip = scene(c, scale=k)
    with c.group(clip_path=clip):
        tree(c, 0, 70, 62, 50)
        tree(c, 3, 222, 58, 48)
        tree(c, 1, 238, 72, 48)
    # The selection's corner marks around the first tree.
    for (x, y, a) in ((45, 37, 0), (45, 87, -90), (95, 87, 180), (95, 37, 90)):
        c.path("M0 10 V0 H10", fill="none", stroke=S.INK, stroke_width=4.5, stroke_linecap="round",
               transform=f"translate({x} {y}) rotate({a})")
        c.path("M0 10 V0 H10", fill="none", stroke=S.AMBER_LIGHT, stroke_width=2.2,
               stroke_linecap="round", transform=f"translate({x} {y}) rotate({a})")
    fingertip(c, 78, 70)
    icon_at(c, EP.toggle, 2, EP.TOGGLE, 8, 86, 0.85)
    icon_at(c, EP.remove, 1, EP.REMOVE, 112, 74, 0.85)
    arrow(c, "M108 88 C100 90 98 84 96 80")
    icon_at(c, EP.toggle, 3, EP.TOGGLE, 270, 86, 0.85)
    c.line(160, 8, 160, PIC[1] - 8, stroke=W, stroke_width=1.5, opacity=0.5)
    frame_edge(c)


def page_delete(c: Canvas) -> None:
    # Track mode: the delete button takes the newest piece of the lane back. Scenery mode: it
    # picks the delete tool, and every object tapped goes until the clear button is pressed.
    k = 0.4
    clip = scene(c, scale=k)
    with c.group(clip_path=clip):
        straight(c, 128, 8, 40, k)
        straight(c, 128, 8 + 128 * k, 40, k)
        with c.group(opacity=0.35):
            straight(c, 128, 8 + 256 * k, 40, k)
        tree(c, 0, 214, 50, 40)
        tree(c, 4, 262, 38, 40)
        tree(c, 1, 250, 92, 40)
    outline_box(c, 8 + 256 * k - 1, 39, 128 * k + 2, 64 * k + 2, colour=S.RED_LIGHT)
    icon_at(c, EP.remove, 0, EP.REMOVE, 60, 78, 0.9)
    arrow(c, "M102 96 C118 96 124 90 126 72")
    head(c, 126, 70, -90)
    # The trees tapped with the delete tool are crossed out; the clear button ends the tool.
    for x, y in ((214, 50), (262, 38)):
        c.path(f"M{x - 9} {y - 9} l18 18 M{x + 9} {y - 9} l-18 18", stroke=S.INK,
               stroke_width=6, stroke_linecap="round")
        c.path(f"M{x - 9} {y - 9} l18 18 M{x + 9} {y - 9} l-18 18", stroke=S.RED_LIGHT,
               stroke_width=3, stroke_linecap="round")
    icon_at(c, EP.delete_symbol, 0, EP.DELETE_SYMBOL, 176, 92)
    icon_at(c, EP.clear, 0, EP.CLEAR, 212, 100, 0.75)
    c.line(160, 8, 160, PIC[1] - 8, stroke=W, stroke_width=1.5, opacity=0.5)
    frame_edge(c)


PAGES = [page_pan, page_filler, page_grid2, page_junctions, page_snap, page_ontop, page_delete]


def help_image(c: Canvas, frame: int) -> None:
    PAGES[frame](c)


ASSETS = [
    Sprite("spr_editor_help_box", (BOX[0] + PAD_R, BOX[1] + PAD_B), box, origin=(0, 0),
           mask="none"),
    Sprite("spr_editor_help_button", (BUTTON[0] + PAD_R, BUTTON[1] + PAD_B), button, frames=2,
           origin=(0, 0), mask="none"),
    Sprite("spr_help_images", PIC, help_image, frames=len(PAGES), cols=1, origin="centre",
           mask="none"),
]
