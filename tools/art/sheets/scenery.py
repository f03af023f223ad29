"""Scenery beside the track: trees, advertising boards and tents, tyre walls, the fence, distance boards, ground covers and their race tile strips"""

from __future__ import annotations

import math

from svgkit import Background, Canvas, Sprite, darken, lighten, mix, num
import looks
import style as S

ORDER = 40

# No picture here bakes a shadow: the game draws the shadows of trees, tyre walls and the fence
# itself (the picture in black, offset by the object's height). Every picture turns about its
# centre; a race tile strip shows cell c as the picture turned by 45 c degrees counter-clockwise
# (the game's sense of rotation), so the tiles look like the objects they replace.

OUT = S.OUTLINE["scenery"]

TREE = 109
BOARD = 182
WALL = 104
SIGN = 40
MARK = 210


def turned(draw, turns: int):
    """A drawing function turned by 45 * turns degrees counter-clockwise about the cell's
    centre."""
    def fn(c: Canvas, frame: int) -> None:
        with c.group(transform=f"rotate({-45 * turns} {num(c.cx)} {num(c.cy)})"):
            draw(c, frame)
    return fn


# ---------------------------------------------------------------------------------------------
# trees: round crowns of overlapping lobes, seen from straight above


def crown(c: Canvas, lobes: list[tuple[float, float, float]], base: str, light: str,
          dark: str) -> None:
    # One ink outline around the whole crown: the lobes stroked first, then filled over.
    for x, y, r in lobes:
        c.circle(x, y, r, fill=S.INK, stroke=S.INK, stroke_width=2 * OUT)
    fill = c.radial([(0, lighten(light, 0.15)), (0.45, base), (1, darken(dark, 0.15))],
                    cx=c.cx - 14, cy=c.cy - 14, r=max(r for _, _, r in lobes) * 2.1,
                    user_space=True)
    for x, y, r in lobes:
        c.circle(x, y, r, fill=fill)
    # Each lobe a little domed: a soft light spot up-left, a shade down-right.
    for x, y, r in lobes:
        c.circle(x - r * 0.28, y - r * 0.3, r * 0.55, fill=light, opacity=0.22)
        c.path(f"M{num(x + r * 0.9)} {num(y - r * 0.2)} A{num(r)} {num(r)} 0 0 1 "
               f"{num(x - r * 0.2)} {num(y + r * 0.9)}", stroke=darken(dark, 0.3),
               stroke_width=1.2, fill="none", opacity=0.35)


def leaf_clusters(c: Canvas, count: int, radius: float, colour: str, spread: float) -> None:
    for _ in range(count):
        a = c.rng.random() * math.tau
        d = c.rng.random() * spread
        x, y = c.cx - 8 + d * math.cos(a), c.cy - 8 + d * math.sin(a)
        c.circle(x, y, radius * (0.6 + c.rng.random() * 0.6), fill=colour, opacity=0.45)


def lobes_around(c: Canvas, n: int, ring: float, r: float, jitter: float,
                 centre: float = 0) -> list[tuple[float, float, float]]:
    out = []
    phase = c.rng.random() * math.tau
    for i in range(n):
        a = phase + i * math.tau / n
        rr = r * (1 - jitter / 2 + c.rng.random() * jitter)
        out.append((c.cx + ring * math.cos(a), c.cy + ring * math.sin(a), rr))
    if centre:
        out.append((c.cx, c.cy, centre))
    return out


def pine(c: Canvas) -> None:
    # A conifer: layers of needle stars, dark green, the top layer lightest.
    layers = [(46, 30, S.FOLIAGE_DARK), (36, 24, mix(S.FOLIAGE_DARK, S.FOLIAGE, 0.5)),
              (25, 16, S.FOLIAGE), (13, 8, S.FOLIAGE_LIGHT)]
    for i, (outer, inner, col) in enumerate(layers):
        n = 14 - i * 2
        pts = []
        turn = c.rng.random() * 30
        for k in range(2 * n):
            r = outer if k % 2 == 0 else inner
            a = math.radians(turn + k * 180 / n)
            pts.append((c.cx + r * math.cos(a), c.cy + r * math.sin(a)))
        c.polygon(pts, fill=looks.dome_fill(c, col, 0.3, 0.25), stroke=S.INK if i == 0 else
                  darken(col, 0.45), stroke_width=OUT if i == 0 else 0.8, stroke_linejoin="round")


TREES = [
    # base, light, dark of each frame's foliage
    (S.FOLIAGE, S.FOLIAGE_LIGHT, S.FOLIAGE_DARK),
    (mix(S.FOLIAGE_LIGHT, "#D4E157", 0.35), lighten(S.FOLIAGE_LIGHT, 0.3), S.FOLIAGE),
    None,  # pine
    (mix(S.FOLIAGE, S.FOLIAGE_LIGHT, 0.4), lighten(S.FOLIAGE_LIGHT, 0.2), S.FOLIAGE_DARK),
    (S.FOLIAGE_DARK, S.FOLIAGE, darken(S.FOLIAGE_DARK, 0.3)),
    ("#E08A2E", "#FFC46B", "#A8501C"),
    (mix(S.FOLIAGE, S.FOLIAGE_DARK, 0.3), S.FOLIAGE_LIGHT, S.FOLIAGE_DARK),
]


def tree(c: Canvas, frame: int) -> None:
    c.rng.seed(f"tree{frame}")
    if frame == 2:
        pine(c)
        return
    base, light, dark = TREES[frame]
    if frame == 0:
        lobes = lobes_around(c, 7, 26, 22, 0.25, centre=28)
    elif frame == 1:
        lobes = lobes_around(c, 9, 24, 15, 0.35, centre=22)
    elif frame == 3:
        lobes = [(c.cx - 12, c.cy - 4, 15), (c.cx + 10, c.cy - 9, 13), (c.cx + 6, c.cy + 11, 14),
                 (c.cx - 8, c.cy + 12, 11)]
    elif frame == 4:
        lobes = lobes_around(c, 8, 27, 21, 0.2, centre=30)
    elif frame == 5:
        lobes = lobes_around(c, 6, 22, 20, 0.3, centre=24)
    else:
        lobes = lobes_around(c, 6, 25, 23, 0.3, centre=26)
    crown(c, lobes, base, light, dark)
    spread = max(math.hypot(x - c.cx, y - c.cy) + r for x, y, r in lobes) * 0.55
    leaf_clusters(c, 9, 6, lighten(light, 0.1), spread)
    if frame == 5:
        # blossom specks on the autumn tree
        for _ in range(16):
            a, d = c.rng.random() * math.tau, c.rng.random() * spread * 1.3
            c.circle(c.cx + d * math.cos(a), c.cy + d * math.sin(a), 1.6, fill="#FFE7A8",
                     opacity=0.8)


# ---------------------------------------------------------------------------------------------
# advertising: boards (frames 0..6) and square sponsor tents (7..11)

BOARDS = [
    # background, accent, text, word
    (S.RED, S.WHITE, S.WHITE, "TURBO"),
    (S.BLUE, S.AMBER, S.WHITE, "VOLTA"),
    (S.AMBER, S.INK, S.INK, "GRIP"),
    (S.GREEN, S.WHITE, S.WHITE, "NITRO"),
    (S.INK, S.RED, S.WHITE, "APEX"),
    ("#FB8C00", S.WHITE, S.WHITE, "SLOTZ"),
    ("#8E24AA", "#FDD835", S.WHITE, "PULSE"),
]
BOARD_W, BOARD_H = 164, 34


def board(c: Canvas, frame: int) -> None:
    bg, accent, text, word = BOARDS[frame]
    x, y = c.cx - BOARD_W / 2, c.cy - BOARD_H / 2
    c.rect(x, y, BOARD_W, BOARD_H, rx=3, fill=S.WHITE, stroke=S.INK, stroke_width=OUT)
    c.rect(x + 3, y + 3, BOARD_W - 6, BOARD_H - 6, rx=2, fill=looks.body_fill(c, bg, 0.18, 0.18))
    # logo: a badge at the left, the word beside it
    lx, ly = x + 22, c.cy
    kind = frame % 3
    if kind == 0:
        c.circle(lx, ly, 10, fill=accent, stroke=darken(bg, 0.4), stroke_width=1)
        c.path(f"M{lx - 5} {ly + 4} L{lx} {ly - 6} L{lx + 5} {ly + 4} Z", fill=bg)
    elif kind == 1:
        c.path(f"M{lx - 11} {ly + 8} L{lx - 2} {ly - 9} L{lx + 3} {ly - 9} L{lx - 6} {ly + 8} Z "
               f"M{lx - 1} {ly + 8} L{lx + 8} {ly - 9} L{lx + 13} {ly - 9} L{lx + 4} {ly + 8} Z",
               fill=accent)
    else:
        c.rect(lx - 10, ly - 8, 20, 16, rx=3, fill=accent)
        c.circle(lx, ly, 4.5, fill=bg)
    c.raw(f'<text x="{num(x + 40)}" y="{num(c.cy + 7.5)}" font-family="DejaVu Sans" '
          f'font-weight="bold" font-size="21" fill="{text}" textLength="{BOARD_W - 54}" '
          f'lengthAdjust="spacingAndGlyphs">{word}</text>')
    looks.gloss(c, x + 3, y + 3, BOARD_W - 6, BOARD_H - 6, 2, opacity=0.2)


TENTS = [(S.RED, S.WHITE), (S.BLUE, S.WHITE), (S.AMBER, S.INK), (S.GREEN, S.WHITE),
         (S.INK, S.RED)]


def tent(c: Canvas, frame: int) -> None:
    a, b = TENTS[frame - 7]
    h = 46
    cx, cy = c.cx, c.cy
    corners = [(cx - h, cy - h), (cx + h, cy - h), (cx + h, cy + h), (cx - h, cy + h)]
    # The pyramid roof: eight panels in the two colours; lit from the top-left, so the top and
    # left faces are lighter.
    shade = [0.12, -0.05, -0.2, 0.05]
    for i in range(4):
        p, q = corners[i], corners[(i + 1) % 4]
        mid = ((p[0] + q[0]) / 2, (p[1] + q[1]) / 2)
        for half, (u, v) in enumerate(((p, mid), (mid, q))):
            col = a if half == 0 else b
            col = lighten(col, shade[i]) if shade[i] > 0 else darken(col, -shade[i])
            c.polygon([u, v, (cx, cy)], fill=col)
    c.polygon(corners, fill="none", stroke=S.INK, stroke_width=OUT, stroke_linejoin="round")
    for p in corners:
        c.line(p[0], p[1], cx, cy, stroke=darken(a, 0.45), stroke_width=1, opacity=0.7)
    c.circle(cx, cy, 8, fill=looks.dome_fill(c, b), stroke=S.INK, stroke_width=1)
    c.circle(cx, cy, 3, fill=a)


def reklam(c: Canvas, frame: int) -> None:
    if frame < 7:
        board(c, frame)
    else:
        tent(c, frame)


# ---------------------------------------------------------------------------------------------
# tyre walls (the rotation lives in the frame: frame 8 v + k is variant v turned by 45 k) and the
# fence

TYRE_R = 8


def tyre(c: Canvas, x: float, y: float, paint: str = S.TYRE) -> None:
    c.circle(x, y, TYRE_R, fill=looks.dome_fill(c, paint, 0.35, 0.4), stroke=S.INK,
             stroke_width=OUT)
    c.circle(x, y, TYRE_R * 0.55, fill=darken(S.TYRE, 0.3), stroke="#8B939E", stroke_width=1.4)
    c.circle(x - 1, y - 1, TYRE_R * 0.2, fill="#5A616B")


def tyre_wall(variant: int):
    def draw(c: Canvas, _: int) -> None:
        n = 6
        step = 2 * TYRE_R
        x0 = c.cx - (n - 1) * step / 2
        if variant == 2:
            for i in range(n - 1):
                tyre(c, x0 + step / 2 + i * step, c.cy - 7)
            for i in range(n):
                tyre(c, x0 + i * step, c.cy + 7)
            return
        for i in range(n):
            paint = S.TYRE
            if variant == 1:
                paint = S.KERB_RED if i % 2 == 0 else S.KERB_WHITE
            tyre(c, x0 + i * step, c.cy, paint)
        if variant == 3:
            # a blue belt strapped along the front of the wall
            w = n * step + 2
            c.rect(c.cx - w / 2, c.cy + 2, w, 7, rx=2.5, fill=looks.body_fill(c, S.BLUE),
                   stroke=S.INK, stroke_width=OUT)
            c.rect(c.cx - w / 2 + 3, c.cy + 4.6, w - 6, 1.6, fill=S.WHITE, opacity=0.8)
    return draw


def tyre_frame(c: Canvas, frame: int) -> None:
    turned(tyre_wall(frame // 8), frame % 8)(c, frame)


def fence(c: Canvas, _: int) -> None:
    length, posts = 96, 7
    x0 = c.cx - length / 2
    # the mesh: a light band with a criss-cross weave
    c.rect(x0, c.cy - 2.5, length, 5, fill=S.SLATE_100, stroke=S.INK, stroke_width=1)
    weave = "".join(f"M{num(x0 + k * 4)} {num(c.cy - 2)} l4 4 M{num(x0 + k * 4)} {num(c.cy + 2)} "
                    f"l4 -4 " for k in range(length // 4))
    c.path(weave, stroke=S.STEEL_DARK, stroke_width=0.6, fill="none")
    for k in range(posts):
        x = x0 + k * length / (posts - 1)
        x = min(max(x, x0 + 3), x0 + length - 3)
        c.rect(x - 3, c.cy - 3.5, 6, 7, rx=1, fill=looks.body_fill(c, S.STEEL), stroke=S.INK,
               stroke_width=1)


# ---------------------------------------------------------------------------------------------
# distance boards and ground covers

SIGNS = ["50", "100", "150", "200"]


def sign(c: Canvas, frame: int) -> None:
    w, h = 32, 16
    x, y = c.cx - w / 2, c.cy - h / 2
    c.rect(x, y, w, h, rx=2, fill=S.WHITE, stroke=S.INK, stroke_width=OUT)
    c.rect(x + 2, y + 2, w - 4, h - 4, rx=1, fill=S.BLUE_DARK if frame % 2 else S.RED_DARK)
    text = SIGNS[frame]
    c.raw(f'<text x="{num(c.cx)}" y="{num(c.cy + 4)}" font-family="DejaVu Sans" '
          f'font-weight="bold" font-size="11" fill="#FFFFFF" text-anchor="middle"'
          + (f' textLength="{w - 7}" lengthAdjust="spacingAndGlyphs"' if len(text) > 2 else "")
          + f">{text}</text>")


MARKS = [
    # fill, light, dark, rim
    (mix(S.GRASS_DARK, S.FOLIAGE, 0.5), S.GRASS_LIGHT, darken(S.GRASS_DARK, 0.2), "grass"),
    (S.SAND, lighten(S.SAND, 0.4), S.SAND_DARK, "sand"),
    (S.GRAVEL, lighten(S.GRAVEL, 0.3), darken(S.GRAVEL, 0.3), "gravel"),
]


def blob(c: Canvas, radius: float, wobble: float) -> str:
    pts = []
    h1, h2 = c.rng.random() * math.tau, c.rng.random() * math.tau
    for k in range(96):
        a = k * math.tau / 96
        r = radius * (1 + 0.06 * math.cos(4 * a) + wobble * math.sin(3 * a + h1)
                      + wobble * 0.6 * math.sin(5 * a + h2))
        pts.append((c.cx + r * math.cos(a), c.cy + r * math.sin(a)))
    return "M" + " L".join(f"{num(x)} {num(y)}" for x, y in pts) + " Z"


def mark(c: Canvas, frame: int) -> None:
    c.rng.seed(f"mark{frame}")
    fill, light, dark, kind = MARKS[frame]
    outline = blob(c, 88, 0.035)
    cid = c.uid("clip")
    c.defs(f'<clipPath id="{cid}"><path d="{outline}"/></clipPath>')
    c.path(outline, fill=fill, stroke=dark, stroke_width=3, stroke_linejoin="round")
    with c.group(clip_path=f"url(#{cid})"):
        soft = c.radial([(0, light, 0.5), (1, light, 0)])
        c.circle(c.cx - 30, c.cy - 30, 80, fill=soft)
        if kind == "grass":
            d = []
            for _ in range(900):
                x, y = c.cx + (c.rng.random() - 0.5) * 190, c.cy + (c.rng.random() - 0.5) * 190
                d.append(f"M{num(x)} {num(y)}l{num((c.rng.random() - 0.5) * 4)} "
                         f"{num(-2 - c.rng.random() * 3)}")
            c.path("".join(d), stroke=dark, stroke_width=1, stroke_linecap="round", fill="none",
                   opacity=0.5)
            c.path("".join(d[::3]), stroke=light, stroke_width=0.8, stroke_linecap="round",
                   fill="none", opacity=0.5, transform="translate(1.5 1)")
        elif kind == "sand":
            # raked ripples
            for k in range(-8, 9):
                y = c.cy + k * 11
                c.path(f"M{num(c.cx - 100)} {num(y)} Q{num(c.cx - 50)} {num(y - 5)} {num(c.cx)} "
                       f"{num(y)} T{num(c.cx + 100)} {num(y)}", stroke=dark, stroke_width=1.2,
                       fill="none", opacity=0.45)
        else:
            for col, n, op in ((dark, 1500, 0.5), (light, 1100, 0.6), (S.WHITE, 200, 0.5)):
                d = []
                for _ in range(n):
                    x, y = c.cx + (c.rng.random() - 0.5) * 190, c.cy + (c.rng.random() - 0.5) * 190
                    s = 1 + c.rng.random() * 1.6
                    d.append(f"M{num(x)} {num(y)}h{num(s)}v{num(s * 0.8)}h{num(-s)}z")
                c.path("".join(d), fill=col, opacity=op)
    c.path(outline, fill="none", stroke=darken(dark, 0.2), stroke_width=1.5, opacity=0.8)


# ---------------------------------------------------------------------------------------------


def strip(sprite_draw, frame: int):
    """Cell c of a race tile strip: the picture's frame turned by 45 c (the strips whose tiles
    only tell the axes from the diagonals have cells 0 and 1)."""
    def draw(c: Canvas, cell: int) -> None:
        turned(sprite_draw, cell)(c, frame)
    return draw


ASSETS = [
    Sprite("spr_tree", (TREE, TREE), tree, frames=7, origin="centre", mask="precise"),
    Sprite("spr_reklam1", (BOARD, BOARD), reklam, frames=12, cols=6, origin="centre",
           mask="precise"),
    Sprite("spr_tyrewall", (WALL, WALL), tyre_frame, frames=32, cols=8, origin="centre",
           mask="precise"),
    Sprite("spr_staket", (WALL, WALL), fence, frames=8, origin="centre", mask="precise"),
    Sprite("spr_brakingsigns", (SIGN, SIGN), sign, frames=4, origin="centre", mask="precise"),
    Sprite("spr_mark", (MARK, MARK), mark, frames=3, origin="centre", mask="precise"),
]
for _t in range(6):
    ASSETS.append(Background(f"bak_tree{_t + 1}", TREE, strip(tree, _t), cells=8))
for _r in range(12):
    _n = 8 if _r < 7 else 2
    ASSETS.append(Background(f"bak_reklam{_r + 1}", BOARD, strip(reklam, _r), cells=_n))
ASSETS.append(Background("bak_tyrewall", WALL, lambda c, cell: tyre_frame(c, cell), cells=32))
ASSETS.append(Background("bak_staket", WALL, strip(fence, 0), cells=8))
for _s, _name in enumerate(SIGNS):
    ASSETS.append(Background(f"bak_{_name}", SIGN, strip(sign, _s), cells=8))
for _m in range(3):
    ASSETS.append(Background(f"bak_mark{_m + 1}", MARK, strip(mark, _m), cells=2))
