"""Particle shapes of the runtime: white on transparent, tinted and scaled when drawn."""

from __future__ import annotations

import math

from svgkit import Canvas, Sprite, num
import style as S

ORDER = 0
TITLE = "Particle shapes: white on transparent, origin at the centre, tinted and scaled by the game"

CELL = 64
C = CELL / 2
W = S.WHITE


def pixel(c: Canvas, _: int) -> None:
    c.rect(0, 0, 1, 1, fill=W)


def disk(c: Canvas, _: int) -> None:
    # A solid disc with a feathered rim, so scaled-up discs stay smooth.
    g = c.radial([(0, W), (0.92, W), (1, W, 0)], r=0.5)
    c.circle(C, C, 31, fill=g)


def square(c: Canvas, _: int) -> None:
    c.rect(4, 4, 56, 56, rx=3, fill=W)


def line(c: Canvas, _: int) -> None:
    # A streak along the x axis (orientation 0 points right), thick in the middle, fading at
    # both ends.
    fade = c.linear([(0, W, 0), (0.25, W, 0.9), (0.5, W), (0.75, W, 0.9), (1, W, 0)],
                    x1=0, y1=0, x2=1, y2=0)
    with c.group(filter=c.glow(1.2, 0.45)):
        c.path(f"M1 {C} Q{C} {C - 3.5} 63 {C} Q{C} {C + 3.5} 1 {C}Z", fill=fade)


def star_points(cx: float, cy: float, outer: float, inner: float, n: int,
                turn: float = -90) -> list[tuple[float, float]]:
    out = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def star(c: Canvas, _: int) -> None:
    with c.group(filter=c.glow(2.0, 0.35)):
        c.polygon(star_points(C, C + 1.5, 29, 12, 5), fill=W, stroke=W, stroke_width=2,
                  stroke_linejoin="round")


def circle(c: Canvas, _: int) -> None:
    # A crisp outline circle.
    c.circle(C, C, 28, fill="none", stroke=W, stroke_width=4)


def ring(c: Canvas, _: int) -> None:
    # A soft glowing band: clear in the middle, brightest at four fifths of the radius.
    g = c.radial([(0, W, 0), (0.55, W, 0), (0.78, W, 0.95), (0.86, W, 0.8), (1, W, 0)], r=0.5)
    c.circle(C, C, 31, fill=g)


def ray(cx: float, cy: float, angle: float, length: float, width: float) -> str:
    """A thin tapered ray from the centre: a lens from the centre outwards."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy, ux
    tip = (cx + ux * length, cy + uy * length)
    mid = (cx + ux * length * 0.25, cy + uy * length * 0.25)
    l = (mid[0] + px * width / 2, mid[1] + py * width / 2)
    r = (mid[0] - px * width / 2, mid[1] - py * width / 2)
    return (f"M{num(cx)} {num(cy)} L{num(l[0])} {num(l[1])} L{num(tip[0])} {num(tip[1])} "
            f"L{num(r[0])} {num(r[1])}Z")


def spark(c: Canvas, _: int) -> None:
    # A four-pointed glint: long rays on the axes, short ones on the diagonals, a hot core.
    core = c.radial([(0, W), (0.35, W, 0.8), (1, W, 0)])
    c.circle(C, C, 12, fill=core)
    with c.group(filter=c.glow(1.0, 0.5)):
        for k in range(4):
            c.path(ray(C, C, k * 90, 30, 5), fill=W)
        for k in range(4):
            c.path(ray(C, C, 45 + k * 90, 14, 3), fill=W, opacity=0.8)


def flare(c: Canvas, _: int) -> None:
    # A soft light: a bright core that falls off smoothly to nothing at the cell's edge.
    g = c.radial([(0, W), (0.12, W, 0.95), (0.3, W, 0.55), (0.55, W, 0.2), (0.8, W, 0.05),
                  (1, W, 0)], r=0.5)
    c.circle(C, C, 32, fill=g)


def puff(c: Canvas, blobs: list[tuple[float, float, float]], blur: float, shade: str,
         opacity: float) -> None:
    """A soft cluster of discs, with a faint darker underside toward the bottom-right."""
    with c.group(filter=c.blur(blur), opacity=opacity):
        for x, y, r in blobs:
            c.circle(x, y, r, fill=W)
        with c.group(opacity=0.55):
            for x, y, r in blobs:
                c.circle(x + r * 0.25, y + r * 0.3, r * 0.7, fill=shade)
        for x, y, r in blobs:
            c.circle(x - r * 0.2, y - r * 0.25, r * 0.6, fill=W)


def smoke(c: Canvas, _: int) -> None:
    blobs = [(C, C, 15), (C - 11, C + 3, 11), (C + 11, C - 2, 12), (C - 3, C - 11, 10),
             (C + 4, C + 11, 10)]
    puff(c, blobs, 4.5, "#DCE1E6", 0.85)


def cloud(c: Canvas, _: int) -> None:
    blobs = [(C, C - 2, 16), (C - 15, C + 4, 11), (C + 15, C + 3, 12), (C - 7, C - 12, 11),
             (C + 8, C - 12, 10), (C - 4, C + 11, 12), (C + 10, C + 12, 9), (C - 18, C - 6, 8),
             (C + 19, C - 7, 8)]
    puff(c, blobs, 2.2, "#E2E7EC", 1.0)


def snow(c: Canvas, _: int) -> None:
    # A six-armed flake with two pairs of side branches on each arm.
    d = []
    for k in range(6):
        a = math.radians(-90 + k * 60)
        ux, uy = math.cos(a), math.sin(a)
        d.append(f"M{num(C)} {num(C)} L{num(C + ux * 26)} {num(C + uy * 26)}")
        for at, length in ((0.45, 9), (0.72, 6)):
            bx, by = C + ux * 26 * at, C + uy * 26 * at
            for side in (-1, 1):
                b = a + side * math.radians(55)
                d.append(f"M{num(bx)} {num(by)} "
                         f"L{num(bx + math.cos(b) * length)} {num(by + math.sin(b) * length)}")
    with c.group(filter=c.glow(1.3, 0.45)):
        c.path(" ".join(d), fill="none", stroke=W, stroke_width=3.2, stroke_linecap="round")
        c.circle(C, C, 4.5, fill=W)


def shape(name: str, draw, size: int = CELL) -> Sprite:
    return Sprite(name, (size, size), draw, origin="centre", mask="none", tintable=True)


ASSETS = [
    shape("pt_pixel", pixel, size=1),
    shape("pt_disk", disk),
    shape("pt_square", square),
    shape("pt_line", line),
    shape("pt_star", star),
    shape("pt_circle", circle),
    shape("pt_ring", ring),
    shape("pt_spark", spark),
    shape("pt_flare", flare),
    shape("pt_smoke", smoke),
    shape("pt_cloud", cloud),
    shape("pt_snow", snow),
]
