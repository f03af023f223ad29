"""Loading screen and the placeholder of a network track that has not arrived yet"""

from __future__ import annotations

import math

from svgkit import Canvas, Sprite, darken, lighten, num
import looks
import style as S

ORDER = 51
TITLE = "Loading screen and the placeholder of a network track that has not arrived yet"

SCREEN = (800, 480)
# The minimap of the 78 x 47 unit play room divided by 20 (249.6 x 150.4), in whole pixels, with
# its origin at its centre: the same framing as NO_MINIMAP_SPRITE.
MINIMAP = (250, 150)
# The bar at the bottom of the loading screen: it covers the area of the Start tap exactly
# (x 154 to 646, y 390 to 450 of the screen).
BAR = (492, 60)
BAR_FRAMES = 16
STRIPE = 40  # period of the bar's moving stripes, px along x
# The picture of the touch controls, drawn centred above the bar.
CONTROLS = (600, 270)


def track_missing(c: Canvas, _: int) -> None:
    # Drawn over the preview like a minimap: a dashed circuit and, in its middle, a download
    # badge (an arrow into a tray) saying the track is still on its way.
    w, h = c.width, c.height
    c.rect(w / 2 - 70, h / 2 - 34, 140, 68, rx=34, fill="none", stroke=S.AMBER_LIGHT,
           stroke_width=4, stroke_dasharray="9 9", stroke_linecap="round", opacity=0.7)
    dx, dy, sd, op = S.SHADOW["button"]
    with c.group(filter=c.shadow(dx, dy, sd, op)):
        c.circle(w / 2, h / 2, 24, fill=looks.dome_fill(c, S.AMBER), stroke=S.INK,
                 stroke_width=S.OUTLINE["ui"])
    cx, cy = w / 2, h / 2
    c.path(f"M{num(cx)} {num(cy - 13)} V{num(cy + 5)} M{num(cx - 8)} {num(cy - 3)} "
           f"L{num(cx)} {num(cy + 5)} L{num(cx + 8)} {num(cy - 3)} "
           f"M{num(cx - 12)} {num(cy + 6)} V{num(cy + 12)} H{num(cx + 12)} V{num(cy + 6)}",
           fill="none", stroke=S.INK, stroke_width=3, stroke_linecap="round",
           stroke_linejoin="round")


def back(c: Canvas, _: int) -> None:
    w, h = c.width, c.height
    c.rect(0, 0, w, h, fill=c.linear([(0, S.SLATE_700), (1, S.NIGHT)], x1=0, y1=0, x2=0.3, y2=1))
    # A sweep of track across the backdrop: a wide lane with its two slots, seen from above.
    lane = f"M-60 {num(h * 0.78)} C {num(w * 0.30)} {num(h * 0.95)} {num(w * 0.45)} " \
           f"{num(h * 0.10)} {num(w + 60)} {num(h * 0.22)}"
    c.path(lane, fill="none", stroke=S.INK, stroke_width=150, opacity=0.35)
    c.path(lane, fill="none", stroke=S.ASPHALT_DARK, stroke_width=128, opacity=0.85)
    for off in (-33, 33):
        with c.group(transform=f"translate(0 {off})"):
            c.path(lane, fill="none", stroke=S.SLOT, stroke_width=5, opacity=0.8)
            c.path(lane, fill="none", stroke=S.RAIL, stroke_width=1, opacity=0.35)
    # Soft light from the top-left.
    c.rect(0, 0, w, h, fill=c.radial([(0, S.WHITE, 0.10), (1, S.WHITE, 0)], cx=0.15, cy=0.1,
                                     r=0.8))
    # A chequered band along the top edge.
    sq = 16
    for i in range(w // sq + 1):
        for j in range(2):
            if (i + j) % 2 == 0:
                c.rect(i * sq, j * sq, sq, sq, fill=S.WHITE, opacity=0.12)


def finger(c: Canvas, x: float, y: float, scale: float = 1.0) -> None:
    # A fingertip from below, its tip at (x, y).
    with c.group(transform=f"translate({num(x)} {num(y)}) scale({num(scale)})"):
        c.path("M-14 70 C-16 40 -15 14 -13 8 C-11 -2 11 -2 13 8 C15 14 16 40 14 70 Z",
               fill=looks.body_fill(c, S.SLATE_100, 0.1, 0.25), stroke=S.INK,
               stroke_width=S.OUTLINE["ui"])
        c.path("M-7 10 C-6 3 6 3 7 10 C6 15 -6 15 -7 10 Z", fill=S.WHITE, opacity=0.7)


def controls(c: Canvas, _: int) -> None:
    w, h = c.width, c.height
    # The phone's screen, split in its two halves.
    looks.panel(c, 4, 4, w - 12, h - 14, accent=S.BLUE)
    mid = (w - 8) / 2 + 4
    c.line(mid, 18, mid, h - 24, stroke=S.SLATE_300, stroke_width=2, stroke_dasharray="8 8")

    # Left half: a tap moves the car to the other slot.
    lx = mid / 2 + 2
    c.rect(lx - 60, 40, 120, 150, rx=8, fill=S.ASPHALT, stroke=S.INK, stroke_width=1.5)
    for sx in (lx - 20, lx + 20):
        c.line(sx, 44, sx, 186, stroke=S.SLOT, stroke_width=4)
    c.rect(lx - 28, 120, 16, 30, rx=5, fill=looks.body_fill(c, S.RED), stroke=S.INK,
           stroke_width=1.5)
    looks.line_icon(c, f"M{num(lx - 20)} 112 C{num(lx - 20)} 86 {num(lx + 20)} 90 "
                       f"{num(lx + 20)} 64 M{num(lx + 11)} 72 L{num(lx + 20)} 62 "
                       f"L{num(lx + 28)} 73", colour=S.AMBER_LIGHT)
    tx, ty = lx + 104, 130
    for r, op in ((16, 0.7), (26, 0.35)):
        c.circle(tx, ty, r, fill="none", stroke=S.BLUE_LIGHT, stroke_width=2.5, opacity=op)
    finger(c, tx, ty, 0.8)

    # Right half: the finger's height sets the throttle.
    rx = mid + (w - 8 - mid) / 2
    bx, top, bottom = rx - 60, 34, h - 40
    c.rect(bx - 14, top, 28, bottom - top, rx=14,
           fill=c.linear([(0, S.GREEN), (1, S.SLATE_500)]), stroke=S.INK,
           stroke_width=S.OUTLINE["ui"])
    looks.gloss(c, bx - 14, top, 28, bottom - top, 14, opacity=0.3)
    looks.line_icon(c, f"M{num(rx + 40)} {num(top + 30)} V{num(bottom - 30)} "
                       f"M{num(rx + 28)} {num(top + 44)} L{num(rx + 40)} {num(top + 30)} "
                       f"L{num(rx + 52)} {num(top + 44)} M{num(rx + 28)} {num(bottom - 44)} "
                       f"L{num(rx + 40)} {num(bottom - 30)} L{num(rx + 52)} {num(bottom - 44)}",
                    colour=S.WHITE)
    finger(c, bx, top + 70, 0.8)
    # The speed the height gives: a small gauge.
    gx, gy = rx + 100, top + 70
    c.path(f"M{num(gx - 26)} {num(gy)} A26 26 0 0 1 {num(gx + 26)} {num(gy)}", fill="none",
           stroke=S.SLATE_300, stroke_width=5, stroke_linecap="round")
    a = math.radians(40)
    c.line(gx, gy, gx + 22 * math.cos(a), gy - 22 * math.sin(a), stroke=S.AMBER,
           stroke_width=3, stroke_linecap="round")
    c.circle(gx, gy, 4, fill=S.AMBER, stroke=S.INK, stroke_width=1)


def bar(c: Canvas, frame: int) -> None:
    w, h = c.width, c.height
    rx = S.RADIUS["button"]
    looks.button(c, 2, 2, w - 6, h - 6, colour=S.GREEN)
    # Diagonal stripes that move one step along per frame; the loop is seamless.
    cid = c.uid("clip")
    c.defs(f'<clipPath id="{cid}"><rect x="6" y="6" width="{num(w - 14)}" '
           f'height="{num(h - 15)}" rx="{num(rx - 3)}"/></clipPath>')
    shift = frame * STRIPE / BAR_FRAMES
    d = []
    for k in range(-2, w // STRIPE + 3):
        x0 = k * STRIPE + shift
        d.append(f"M{num(x0)} {num(h)} L{num(x0 + h * 0.6)} 0 L{num(x0 + h * 0.6 + STRIPE / 2)} 0 "
                 f"L{num(x0 + STRIPE / 2)} {num(h)} Z")
    with c.group(clip_path=f"url(#{cid})"):
        c.path("".join(d), fill=lighten(S.GREEN, 0.5), opacity=0.22)
        c.rect(0, h * 0.55, w, h * 0.45, fill=darken(S.GREEN, 0.4), opacity=0.18)


ASSETS = [
    Sprite("TRACK_MISSING_SPRITE", MINIMAP, track_missing, origin=(124.8, 75.2), mask="none"),
    Sprite("spr_loadscreen_back", SCREEN, back, origin=(0, 0), mask="none"),
    Sprite("spr_loadscreen_controls", CONTROLS, controls, origin=(0, 0), mask="none"),
    Sprite("spr_loadscreen_bar", BAR, bar, frames=BAR_FRAMES, cols=4, origin=(0, 0),
           mask="none"),
]
