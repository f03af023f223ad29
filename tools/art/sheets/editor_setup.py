"""New-track set-up: the title, the panel with its row labels, choice buttons and Done, the four layers of the track preview (ground, kerbs, rails, lanes), the tap hint and its hand, the start marker, the start ball and its arrows"""

from __future__ import annotations

import math

from svgkit import Canvas, Sprite, darken, lighten, mix, num
import looks
import reuse
import style as S

ORDER = 61

TP = reuse.sheet("track_pieces")
TS = reuse.sheet("trackside")
GR = reuse.sheet("grounds")
W = S.WHITE

# ---- the title near the top of the screen (drawn with its top-centre at its point) ------------

TITLE = (330, 56)
PAD_R, PAD_B = 6, 8


def title(c: Canvas, _: int) -> None:
    # In the look of the game's wordmark: a slanted tab, here green with a plus badge.
    w, h = TITLE
    with c.group(filter=c.shadow(*S.SHADOW["ui"])):
        c.path(f"M18 6 H{w - 8} L{w - 22} {h - 8} H4 Z",
               fill=looks.body_fill(c, S.GREEN, 0.25, 0.3), stroke=S.INK,
               stroke_width=S.OUTLINE["ui"], stroke_linejoin="round")
    c.path(f"M20 9 H{w - 12} L{w - 16} 20 H16 Z", fill=W, opacity=0.22)
    c.circle(40, h / 2 - 1, 14, fill=W, stroke=S.INK, stroke_width=1.5)
    c.path(f"M40 {h / 2 - 9} v16 M32 {h / 2 - 1} h16", stroke=S.GREEN_DARK, stroke_width=4,
           stroke_linecap="round")
    c.raw(f'<text x="{num(w / 2 + 22)}" y="{num(h / 2 + 11)}" text-anchor="middle" '
          f'font-family="DejaVu Sans" font-weight="bold" font-style="italic" font-size="32" '
          f'fill="{W}" stroke="{S.INK}" stroke-width="1" letter-spacing="3">NEW TRACK</text>')


# ---- the panel: drawn with its origin on the screen centre ------------------------------------
# Rows of choice buttons 0, 50, 100 and 150 px below the centre, buttons 75 and 25 px left and
# right of it (hit 30 x 30 around each), Done hit from 106 to 186 px right and 50 to 100 px
# below. The labels stand left of the buttons.

PANEL = (430, 236)
PANEL_ORIGIN = (215, 40)


def panel(c: Canvas, _: int) -> None:
    w, h = PANEL
    x, y, pw, ph = 3, 3, w - 10, h - 12
    dx, dy, sd, op = S.SHADOW["ui"]
    with c.group(filter=c.shadow(dx, dy, sd, op)):
        c.rect(x, y, pw, ph, rx=S.RADIUS["panel"],
               fill=c.linear([(0, S.SLATE_700, 0.82), (1, S.SLATE_900, 0.88)]), stroke=S.INK,
               stroke_width=S.OUTLINE["ui"])
    c.rect(x + 2, y + 2, pw - 4, ph - 4, rx=S.RADIUS["panel"] - 2, fill="none", stroke=W,
           stroke_opacity=S.RIM_OPACITY, stroke_width=1)
    ox, oy = PANEL_ORIGIN
    # A faint band behind each row.
    for k in range(4):
        ry = oy + 50 * k
        c.rect(ox - 200, ry - 19, 300, 38, rx=9, fill=W, opacity=0.05)


LABEL = (100, 30)  # frames: lanes, ground, kerbs, rails; origin at the right end's middle


def label(c: Canvas, frame: int) -> None:
    w, h = LABEL
    c.rect(1, 1, w - 2, h - 2, rx=8, fill=S.NIGHT, opacity=0.7, stroke=S.SLATE_500,
           stroke_width=1)
    cx, cy = w / 2, h / 2
    if frame == 0:
        # Four lanes side by side, each with its two slots.
        for k in range(4):
            x = cx - 30 + k * 15.5
            c.rect(x, cy - 9, 13, 18, rx=1.5, fill=S.ASPHALT, stroke=S.INK, stroke_width=0.8)
            c.path(f"M{num(x + 4)} {cy - 9} v18 M{num(x + 9)} {cy - 9} v18", stroke=S.RAIL,
                   stroke_width=1)
    elif frame == 1:
        # The four grounds as swatches.
        for k, (base, light, dark, _) in enumerate(GR.GROUNDS):
            c.rect(cx - 33 + k * 17, cy - 8, 15, 16, rx=3, fill=looks.body_fill(c, base),
                   stroke=S.INK, stroke_width=1)
    elif frame == 2:
        # A kerb in its four colour schemes.
        for k, (a, b) in enumerate(TS.KERB_SCHEMES):
            for j in range(2):
                c.rect(cx - 34 + k * 17 + j * 7.5, cy - 5, 7.5, 10, fill=a if j == 0 else b)
            c.rect(cx - 34 + k * 17, cy - 5, 15, 10, fill="none", stroke=S.INK, stroke_width=1)
    else:
        # A guard rail on its posts.
        c.path(f"M{cx - 36} {cy + 2} H{cx + 36}", stroke=S.STEEL, stroke_width=5)
        c.path(f"M{cx - 36} {cy + 1} H{cx + 36}", stroke=W, stroke_width=1.2)
        for k in range(5):
            c.circle(cx - 32 + k * 16, cy + 6.5, 2, fill=S.STEEL_DARK, stroke=S.INK,
                     stroke_width=0.6)


CHOICE = (34, 34)  # frames 0 to 3: the digits 1 to 4; frame 4: the mark on the chosen one


def choice(c: Canvas, frame: int) -> None:
    w, h = CHOICE
    if frame == 4:
        c.rect(1.5, 1.5, w - 3, h - 3, rx=9, fill="none", stroke=S.INK, stroke_width=4.5)
        c.rect(1.5, 1.5, w - 3, h - 3, rx=9, fill="none", stroke=S.AMBER, stroke_width=2.5)
        c.circle(w - 6, 6, 5, fill=S.GREEN, stroke=S.INK, stroke_width=1)
        c.path(f"M{w - 8.5} 6 l2 2 l3.5 -4", stroke=W, stroke_width=1.5, fill="none",
               stroke_linecap="round", stroke_linejoin="round")
        return
    looks.button(c, 3, 3, w - 7, h - 6, colour=S.BLUE, radius=8)
    c.raw(f'<text x="{num(w / 2 - 0.5)}" y="{num(h / 2 + 6)}" text-anchor="middle" '
          f'font-family="DejaVu Sans" font-weight="bold" font-size="17" fill="{W}" '
          f'stroke="{S.INK}" stroke-width="0.6">{frame + 1}</text>')


DONE = (80, 50)
DONE_ORIGIN = (34, 25)  # drawn 140 px right of the centre, it covers its hit area 106..186


def done(c: Canvas, _: int) -> None:
    w, h = DONE
    looks.button(c, 1, 1, w - 3, h - 3, colour=S.GREEN, radius=12)
    looks.line_icon(c, f"M{w / 2 - 14} {h / 2} l9 9 l18 -18", width=5)


# ---- the preview above the panel: four layers of one picture, origin at its centre ----------
# A piece of straight track seen from above: the ground over the whole picture, the band of
# lanes hanging down from a fixed top edge, its kerb along that edge and the guard rail beyond.

PREVIEW = (360, 130)
LANE_PX = 22                  # a lane's 64 px at this scale
K = LANE_PX / 64
BAND_TOP = 40
KERB_H = 6
RAIL_Y = 26                   # the rail's middle
# rail_colour 0..3: the tints the game gives the rails
RAIL_TINTS = ["#FFFFFF", "#1A88EF", "#FF0000", "#FFFF00"]


INSET = 5  # the frame's width: the layers above the ground stay inside it


def inside(c: Canvas) -> str:
    """A clip to the inside of the preview's frame."""
    w, h = PREVIEW
    cid = c.uid("clip")
    c.defs(f'<clipPath id="{cid}"><rect x="{INSET}" y="{INSET}" width="{w - 2 * INSET}" '
           f'height="{h - 2 * INSET}" rx="6"/></clipPath>')
    return f"url(#{cid})"


def preview_ground(c: Canvas, frame: int) -> None:
    w, h = PREVIEW
    with c.group(clip_path=inside(c)):
        for k in range(2):
            reuse.place(c, GR.ground(frame, False), 0, (GR.TILE, GR.TILE),
                        (k * GR.TILE, 0, GR.TILE, GR.TILE), seed=f"bg_race{frame}/0")
        # Light from the top-left over the whole preview.
        c.rect(0, 0, w, h, fill=c.linear([(0, W, 0.12), (1, "#000", 0.12)], x1=0, y1=0, x2=1,
                                          y2=1))
    # The frame: a slate bezel with an ink edge.
    ring = (f"M0 {S.RADIUS['box']} A{S.RADIUS['box']} {S.RADIUS['box']} 0 0 1 "
            f"{S.RADIUS['box']} 0 H{w - S.RADIUS['box']} A{S.RADIUS['box']} {S.RADIUS['box']} 0 "
            f"0 1 {w} {S.RADIUS['box']} V{h - S.RADIUS['box']} A{S.RADIUS['box']} "
            f"{S.RADIUS['box']} 0 0 1 {w - S.RADIUS['box']} {h} H{S.RADIUS['box']} "
            f"A{S.RADIUS['box']} {S.RADIUS['box']} 0 0 1 0 {h - S.RADIUS['box']} Z "
            f"M{INSET} {INSET + 6} V{h - INSET - 6} A6 6 0 0 0 {INSET + 6} {h - INSET} "
            f"H{w - INSET - 6} A6 6 0 0 0 {w - INSET} {h - INSET - 6} V{INSET + 6} "
            f"A6 6 0 0 0 {w - INSET - 6} {INSET} H{INSET + 6} A6 6 0 0 0 {INSET} {INSET + 6} Z")
    c.path(ring, fill=c.linear([(0, S.SLATE_500), (1, S.SLATE_900)]), fill_rule="evenodd",
           stroke=S.INK, stroke_width=1.5)


def _preview_kerbs(c: Canvas, frame: int) -> None:
    w, _ = PREVIEW
    src = 320
    piece_w = src * 0.6
    for k in range(2):
        reuse.place(c, TS.kerb_straight(src), frame, (src, TS.HALF + TS.KERB_W + TS.KERB_PAD),
                    (k * piece_w, BAND_TOP - KERB_H, piece_w, KERB_H),
                    crop=(0, TS.KERB_PAD, src, TS.KERB_W), seed=f"spr_kerb5/{frame}")


def _preview_rails(c: Canvas, frame: int) -> None:
    w, _ = PREVIEW
    tint = RAIL_TINTS[frame]
    face, edge, post = (mix(S.INK, tint, 0.9), mix(S.INK, tint, 0.7), mix(S.INK, tint, 0.75))
    for k in range(12):
        c.circle(8 + k * 31, RAIL_Y - 4.5, 2.6, fill=post, stroke=S.INK, stroke_width=0.8)
    c.rect(-2, RAIL_Y - 3, w + 4, 6, fill=face, stroke=S.INK, stroke_width=1)
    c.rect(-2, RAIL_Y - 1.2, w + 4, 1.6, fill=W, opacity=0.75)


def _preview_lanes(c: Canvas, frame: int) -> None:
    w, _ = PREVIEW
    src = int(w / K) + 2
    lanes = frame + 1
    for lane in range(lanes):
        reuse.place(c, TP.straight(src), 0, (src, 64),
                    (0, BAND_TOP + lane * LANE_PX, src * K, LANE_PX), seed="spr_rak5/0")
    # The start line of each lane, so the picture reads as the start of a new track.
    x = 250
    for lane in range(lanes):
        y = BAND_TOP + lane * LANE_PX
        for row in range(int(LANE_PX // 2.75)):
            for col in range(2):
                c.rect(x + col * 2.75, y + row * 2.75, 2.75, 2.75,
                       fill=S.INK if (row + col) % 2 else S.LANE_LINE)


def clipped(draw):
    def fn(c: Canvas, frame: int) -> None:
        with c.group(clip_path=inside(c)):
            draw(c, frame)
    return fn


preview_kerbs = clipped(_preview_kerbs)
preview_rails = clipped(_preview_rails)
preview_lanes = clipped(_preview_lanes)


# ---- the tap hint and its hand ----------------------------------------------------------------
# spr_pushtoplace is drawn at the screen centre; the hand's fingertip (its origin) moves between
# 32 and 64 px below the centre, where the hint's target ring lies.

HINT = (200, 130)
HINT_ORIGIN = (100, 40)
HAND = (44, 60)
HAND_ORIGIN = (17, 3)


def hint(c: Canvas, _: int) -> None:
    ox, oy = HINT_ORIGIN
    # A soft round plate behind a flag on a pin, and the target ring the finger taps.
    c.ellipse(ox, oy + 44, 56, 26, fill=S.NIGHT, opacity=0.35)
    for r, op in ((26, 0.35), (17, 0.6)):
        c.ellipse(ox, oy + 44, r * 1.6, r * 0.8, fill="none", stroke=W, stroke_width=2.5,
                  opacity=op)
    c.ellipse(ox, oy + 44, 9, 4.5, fill=S.AMBER, stroke=S.INK, stroke_width=1.2)
    with c.group(filter=c.shadow(2, 3, 2, 0.45)):
        c.rect(ox - 1.8, oy - 34, 3.6, 78, rx=1.5, fill=looks.body_fill(c, S.SLATE_100),
               stroke=S.INK, stroke_width=1.2)
        flag = f"M{ox + 1.5} {oy - 33} h40 l-8 13 l8 13 h-40 Z"
        c.path(flag, fill=W, stroke=S.INK, stroke_width=1.5, stroke_linejoin="round")
    for row in range(3):
        for col in range(4):
            if (row + col) % 2 == 0:
                c.rect(ox + 2 + col * 8, oy - 32 + row * 8.5, 8, 8.5, fill=S.INK)
    c.circle(ox, oy - 36, 4, fill=looks.dome_fill(c, S.RED), stroke=S.INK, stroke_width=1)


def hand(c: Canvas, _: int) -> None:
    # A pointing hand seen from above, the fingertip at the top.
    fx, fy = HAND_ORIGIN
    body = (f"M{fx - 5} {fy + 2} C{fx - 5} {fy - 3} {fx + 5} {fy - 3} {fx + 5} {fy + 2} "
            f"V{fy + 22} C{fx + 8} {fy + 19} {fx + 13} {fy + 20} {fx + 13} {fy + 24} "
            f"C{fx + 16} {fy + 21} {fx + 21} {fy + 23} {fx + 21} {fy + 27} "
            f"C{fx + 24} {fy + 25} {fx + 27} {fy + 27} {fx + 27} {fy + 31} V{fy + 42} "
            f"C{fx + 27} {fy + 52} {fx + 20} {fy + 56} {fx + 10} {fy + 56} H{fx + 2} "
            f"C{fx - 6} {fy + 56} {fx - 10} {fy + 50} {fx - 14} {fy + 44} L{fx - 21} {fy + 33} "
            f"C{fx - 23} {fy + 29} {fx - 17} {fy + 26} {fx - 13} {fy + 30} L{fx - 5} {fy + 37} Z")
    c.path(body, fill=looks.body_fill(c, "#F4D3B5", 0.2, 0.2), stroke=S.INK,
           stroke_width=1.5, stroke_linejoin="round")
    c.path(f"M{fx + 5} {fy + 22} v7 M{fx + 13} {fy + 24} v6 M{fx + 21} {fy + 27} v5", fill="none",
           stroke=darken("#F4D3B5", 0.45), stroke_width=1.1, stroke_linecap="round")
    c.path(f"M{fx - 2.5} {fy + 1} C{fx - 2.5} {fy - 1} {fx + 2.5} {fy - 1} {fx + 2.5} {fy + 1}",
           fill="none", stroke=W, stroke_width=1.2, opacity=0.7)


# ---- the start marker, the ball and its arrows (in the world, origin at the centre) -----------

MARK = (64, 64)   # obj_forboll shows frame 1
BALL = (36, 36)
ARROW = (56, 40)  # every frame points along +x; the game turns each to its heading


def startmark(c: Canvas, frame: int) -> None:
    cx, cy = c.cx, c.cy
    bright = frame == 1
    ring = S.AMBER if bright else S.SLATE_300
    c.circle(cx, cy, 29, fill=W, fill_opacity=0.18, stroke=S.INK, stroke_width=4)
    c.circle(cx, cy, 29, fill="none", stroke=ring, stroke_width=2.2)
    c.circle(cx, cy, 17, fill="none", stroke=W, stroke_width=2, stroke_dasharray="5 4",
             opacity=0.9)
    # Cross hairs on the grid point and a chequered heart.
    for d in (f"M{cx} {cy - 29} v9 M{cx} {cy + 20} v9 M{cx - 29} {cy} h9 M{cx + 20} {cy} h9",):
        c.path(d, stroke=S.INK, stroke_width=4, stroke_linecap="round")
        c.path(d, stroke=ring, stroke_width=2, stroke_linecap="round")
    c.circle(cx, cy, 8, fill=W, stroke=S.INK, stroke_width=1.5)
    for q in range(4):
        a = q * 90
        c.path(f"M{cx} {cy} L{num(cx + 8 * math.cos(math.radians(a)))} "
               f"{num(cy - 8 * math.sin(math.radians(a)))} A8 8 0 0 0 "
               f"{num(cx + 8 * math.cos(math.radians(a + 90)))} "
               f"{num(cy - 8 * math.sin(math.radians(a + 90)))} Z",
               fill=S.INK if q % 2 == 0 else W)
    c.circle(cx, cy, 8, fill="none", stroke=S.INK, stroke_width=1.5)


def ball(c: Canvas, _: int) -> None:
    cx, cy = c.cx, c.cy
    c.circle(cx, cy, 16, fill=looks.dome_fill(c, S.AMBER), stroke=S.INK,
             stroke_width=S.OUTLINE["ui"])
    c.circle(cx - 5, cy - 6, 5, fill=W, opacity=0.55)


def startarrow(c: Canvas, _: int) -> None:
    w, h = ARROW
    d = (f"M3 {h / 2 - 8} H{w - 24} V4 L{w - 3} {h / 2} L{w - 24} {h - 4} V{h / 2 + 8} H3 Z")
    c.path(d, fill=looks.body_fill(c, S.GREEN, 0.3, 0.3), stroke=S.INK,
           stroke_width=S.OUTLINE["ui"], stroke_linejoin="round")
    c.path(f"M6 {h / 2 - 5} H{w - 26} V9 L{w - 12} {h / 2 - 2}", fill="none", stroke=W,
           stroke_width=1.6, opacity=0.5, stroke_linejoin="round")


ASSETS = [
    Sprite("spr_lanes4", (TITLE[0] + PAD_R, TITLE[1] + PAD_B), title, origin=(TITLE[0] / 2, 0),
           mask="none"),
    Sprite("spr_editor_setup_panel", PANEL, panel, origin=PANEL_ORIGIN, mask="none"),
    Sprite("spr_editor_setup_label", LABEL, label, frames=4, cols=1, origin=(LABEL[0], 15),
           mask="none"),
    Sprite("spr_editor_setup_choice", CHOICE, choice, frames=5, origin="centre", mask="none"),
    Sprite("spr_done", DONE, done, origin=DONE_ORIGIN, mask="none"),
    Sprite("spr_lanes5", PREVIEW, preview_ground, frames=4, cols=1, origin="centre",
           mask="none"),
    Sprite("spr_lanes2", PREVIEW, preview_kerbs, frames=4, cols=1, origin="centre", mask="none"),
    Sprite("spr_lanes3", PREVIEW, preview_rails, frames=4, cols=1, origin="centre", mask="none"),
    Sprite("spr_lanes", PREVIEW, preview_lanes, frames=4, cols=1, origin="centre", mask="none"),
    Sprite("spr_pushtoplace", HINT, hint, origin=HINT_ORIGIN, mask="none"),
    Sprite("spr_hand", HAND, hand, origin=HAND_ORIGIN, mask="none"),
    Sprite("spr_editor_startmark", MARK, startmark, frames=2, origin="centre", mask="precise"),
    Sprite("spr_editor_ball", BALL, ball, origin="centre", mask="precise"),
    Sprite("spr_editor_startarrow", ARROW, startarrow, frames=4, origin="centre",
           mask="precise"),
]
