"""Slot cars of the three classes seen from above, their brake lights and start markers"""

from __future__ import annotations

from typing import Callable, NamedTuple, Optional

from svgkit import Canvas, Sprite, darken, lighten, num
import looks
import style as S

ORDER = 20

# Every car points along +x (heading 0), its left side up. Its frame is exactly as long as the
# car: the race takes the car's length from the width of its picture (tail hits, the gap of one
# car length), so the outline touches both ends of the frame. The origin is the frame centre,
# the point of the slot row the car stands on; the car turns about it. Nothing is drawn outside
# the outline (no shadow, no glow): the game draws the shadow from the same picture, and the
# mask is precise.
#
# Frames: model 0..15 in livery order (tools/art/STYLE.md), then the neutral car (16). Within a
# class the models are told apart by colour, livery pattern and number, and the four price tiers
# (models 0-3, 4-7, 8-11, 12-15) by body details that grow sportier from tier to tier.

OUT = S.OUTLINE["car"]
FINE = S.OUTLINE["fine"]
NEUTRAL = 16
FRAMES = 17

RALLY = (42, 22)
STOCK = (48, 24)
FORMULA = (48, 22)

# The colour each livery pairs with its body colour (stripes, numbers, wings).
SECOND = [
    S.WHITE,          # red
    S.AMBER_LIGHT,    # blue
    S.INK,            # yellow
    S.WHITE,          # green
    S.INK,            # orange
    S.AMBER,          # purple
    S.WHITE,          # teal
    S.RED,            # white
    "#FB8C00",        # graphite
    S.WHITE,          # pink
    S.INK,            # lime
    S.WHITE,          # indigo
    S.SAND,           # brown
    S.WHITE,          # jade
    S.INK,            # coral
    S.BLUE_DARK,      # silver-blue
]

# Livery patterns of each class, model by model (a pattern used twice in a class is on two
# very different colours).
PATTERNS = {
    "rally": ["twin", "centre", "chequer", "hoop", "sash", "split", "offset", "twin",
              "chevron", "side", "centre", "nose", "tail", "sash", "chequer", "half"],
    "stock": ["hoop", "twin", "nose", "sash", "chevron", "centre", "split", "side",
              "offset", "tail", "half", "twin", "hoop", "chequer", "chevron", "pinstripe"],
    "formula": ["centre", "nose", "twin", "tail", "arrow", "hoop", "half", "chevron",
                "split", "centre", "sash", "tail", "twin", "nose", "offset", "arrow"],
}
# Racing numbers, model by model.
NUMBERS = {
    "rally": [1, 7, 3, 12, 5, 21, 9, 4, 8, 14, 2, 6, 11, 17, 10, 23],
    "stock": [3, 24, 88, 48, 11, 9, 43, 2, 18, 6, 20, 14, 31, 17, 5, 99],
    "formula": [1, 5, 27, 12, 8, 20, 3, 44, 16, 7, 11, 28, 2, 33, 6, 19],
}

HEADLIGHT = "#FFF6C7"
HEADLIGHT_RIM = "#C9B76A"
TAIL_OFF = "#7A1C1F"
TAIL_ON = "#FF2A1F"
CHROME = "#D9E0E8"


class Look(NamedTuple):
    """The paint of one frame."""

    body: str
    second: str
    pattern: Optional[str]
    number: Optional[int]
    tier: int
    model: int


def look_of(cls: str, frame: int) -> Look:
    if frame == NEUTRAL:
        return Look(S.NEUTRAL_CAR, darken(S.NEUTRAL_CAR, 0.35), None, None, 0, frame)
    return Look(S.LIVERIES[frame], SECOND[frame], PATTERNS[cls][frame], NUMBERS[cls][frame],
                frame // 4, frame)


# ---------------------------------------------------------------------------------------------
# shapes


def smooth(points: list[tuple[float, float]], tension: float = 1.0) -> str:
    """A closed path through the points, smoothed as a Catmull-Rom spline."""
    n = len(points)
    d = [f"M{num(points[0][0])} {num(points[0][1])}"]
    for i in range(n):
        p0, p1, p2, p3 = (points[(i - 1) % n], points[i], points[(i + 1) % n],
                          points[(i + 2) % n])
        k = tension / 6
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d.append(f"C{num(c1[0])} {num(c1[1])} {num(c2[0])} {num(c2[1])} "
                 f"{num(p2[0])} {num(p2[1])}")
    return "".join(d) + "Z"


def mirrored(upper: list[tuple[float, float]]) -> list[tuple[float, float]]:
    """The outline of a shape symmetric about y = 0 from its upper half, given from the nose
    (x max, y = 0) round the upper side to the tail (x min, y = 0)."""
    lower = [(x, -y) for x, y in reversed(upper[1:-1])]
    return upper + lower


def body_path(upper: list[tuple[float, float]], tension: float = 1.0) -> str:
    return smooth(mirrored(upper), tension)


def clip(c: Canvas, d: str) -> str:
    cid = c.uid("clip")
    c.defs(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
    return f"url(#{cid})"


def sym_path(pts: list[tuple[float, float]]) -> str:
    """A closed polygon path and its mirror image about y = 0."""
    a = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in pts) + "Z"
    b = "M" + " L".join(f"{num(x)} {num(-y)}" for x, y in pts) + "Z"
    return a + b


def tyre(c: Canvas, x: float, y: float, length: float, width: float, open_wheel: bool = False):
    """A tyre centred on (x, y), seen from above; open wheels show their tread and rim."""
    r = min(width, length) * (0.32 if open_wheel else 0.28)
    c.rect(x - length / 2, y - width / 2, length, width, rx=r,
           fill=c.linear([(0, lighten(S.TYRE, 0.16)), (1, darken(S.TYRE, 0.3))]),
           stroke=S.INK, stroke_width=FINE)
    if open_wheel:
        # tread grooves and a light shoulder toward the light
        for k in (-0.25, 0.0, 0.25):
            c.line(x + k * length, y - width / 2 + 0.8, x + k * length, y + width / 2 - 0.8,
                   stroke="#000000", stroke_width=0.6, opacity=0.55)
        c.rect(x - length / 2 + 0.8, y - width / 2 + 0.6, length - 1.6, 0.9, rx=0.4,
               fill=S.WHITE, opacity=0.22)


def number_text(c: Canvas, x: float, y: float, n: int, size: float, fill: str,
                stroke: Optional[str] = None, stroke_width: float = 0.0,
                squeeze: float = 1.0) -> None:
    """A racing number centred on (x, y), upright when the car points right."""
    text = str(n)
    extra = (f' stroke="{stroke}" stroke-width="{num(stroke_width)}" paint-order="stroke" '
             f'stroke-linejoin="round"' if stroke else "")
    c.raw(f'<text x="0" y="{num(size * 0.36)}" font-family="DejaVu Sans" font-weight="bold" '
          f'font-size="{num(size)}" text-anchor="middle" fill="{fill}"{extra} '
          f'transform="translate({num(x)} {num(y)}) scale({num(squeeze)} 1)" '
          f'letter-spacing="-0.4">{text}</text>')


def gloss_streak(c: Canvas, x1: float, x2: float, y: float, width: float,
                 opacity: float = 0.5) -> None:
    """The lacquer highlight: a narrow white streak along the car toward the light."""
    g = c.linear([(0, S.WHITE, 0), (0.25, S.WHITE, opacity), (0.8, S.WHITE, opacity * 0.6),
                  (1, S.WHITE, 0)], x1=0, y1=0, x2=1, y2=0)
    c.rect(x1, y - width / 2, x2 - x1, width, rx=width / 2, fill=g)


def glass(c: Canvas, d: str) -> None:
    """A windscreen or window: dark glass with a diagonal shine."""
    c.path(d, fill=c.linear([(0, lighten(S.GLASS, 0.18)), (1, darken(S.GLASS, 0.25))],
                            x1=0, y1=0, x2=1, y2=1),
           stroke=S.INK, stroke_width=0.8, stroke_linejoin="round")
    with c.group(clip_path=clip(c, d)):
        c.path(d, fill=c.linear([(0, S.GLASS_SHINE, 0), (0.38, S.GLASS_SHINE, 0),
                                 (0.45, S.GLASS_SHINE, 0.75), (0.58, S.GLASS_SHINE, 0.35),
                                 (0.62, S.GLASS_SHINE, 0)], x1=0, y1=0, x2=1, y2=1))


# ---------------------------------------------------------------------------------------------
# livery patterns, drawn clipped to the body


def pattern(c: Canvas, lk: Look, half_len: float, half_w: float, bonnet: tuple[float, float],
            roof: tuple[float, float], k: float = 1.0) -> None:
    """Paints the livery pattern of `lk` in the second colour over a body of the given extent.
    `bonnet` and `roof` are the x ranges (from, to) of those panels; `k` scales the widths of
    the lengthwise stripes to the body's width."""
    p, col = lk.pattern, lk.second
    L, W = half_len + 2, half_w + 2
    if p is None:
        return
    if p == "twin":
        for s in (-1, 1):
            c.rect(-L, s * 2.1 * k - 1.0 * k, 2 * L, 2.0 * k, fill=col)
    elif p == "centre":
        c.rect(-L, -1.9 * k, 2 * L, 3.8 * k, fill=col)
        c.rect(-L, -3.0 * k, 2 * L, 0.6 * k, fill=col, opacity=0.9)
        c.rect(-L, 2.4 * k, 2 * L, 0.6 * k, fill=col, opacity=0.9)
    elif p == "offset":
        c.rect(-L, -6.2 * k, 2 * L, 3.0 * k, fill=col)
        c.rect(-L, -2.4 * k, 2 * L, 1.0 * k, fill=col)
    elif p == "pinstripe":
        for y in (-5.2, -3.6, 3.6, 5.2):
            c.rect(-L, y * k - 0.5, 2 * L, 1.0, fill=col)
    elif p == "side":
        for s in (-1, 1):
            c.rect(-L, s * (half_w - 1.6) - 1.2, 2 * L, 2.4, fill=col)
    elif p == "hoop":
        x0 = (roof[0] + roof[1]) / 2
        c.rect(x0 - 2.6, -W, 5.2, 2 * W, fill=col)
    elif p == "chequer":
        x0 = roof[0] + 1
        size = 2.2
        for i in range(4):
            for j in range(-6, 6):
                if (i + j) % 2 == 0:
                    c.rect(x0 + i * size, j * size, size, size, fill=col)
    elif p == "sash":
        c.polygon([(half_len * 0.55, -W), (half_len * 0.55 + 6, -W), (-half_len * 0.35 + 6, W),
                   (-half_len * 0.35, W)], fill=col)
    elif p == "split":
        c.polygon([(bonnet[0] - 2, -W), (L, -W), (L, W), (bonnet[0] - 8, W)], fill=col)
    elif p == "nose":
        c.path(f"M{num(bonnet[0] + 3)} {num(-W)} Q{num(bonnet[0] - 2)} 0 {num(bonnet[0] + 3)} "
               f"{num(W)} L{num(L)} {num(W)} L{num(L)} {num(-W)}Z", fill=col)
    elif p == "tail":
        x0 = roof[0] - 1
        c.path(f"M{num(x0)} {num(-W)} Q{num(x0 + 5)} 0 {num(x0)} {num(W)} L{num(-L)} {num(W)} "
               f"L{num(-L)} {num(-W)}Z", fill=col)
    elif p == "half":
        c.rect(-L, -W, 2 * L, W, fill=col)
        c.rect(-L, -0.6, 2 * L, 1.2, fill=S.WHITE if col != S.WHITE else S.INK, opacity=0.8)
    elif p == "chevron":
        bx = bonnet[1] - 1
        for k in range(2):
            x = bx - k * 4.2
            c.polygon([(x, 0), (x - 5, -W), (x - 7.4, -W), (x - 2.4, 0), (x - 7.4, W),
                       (x - 5, W)], fill=col)
    elif p == "arrow":
        c.polygon([(L, -1.6 * k), (bonnet[0], -4.8 * k), (-L, -4.8 * k), (-L, 4.8 * k),
                   (bonnet[0], 4.8 * k), (L, 1.6 * k)], fill=col)
    else:
        raise ValueError(f"unknown livery pattern {p}")


# ---------------------------------------------------------------------------------------------
# rally hatchback (42 x 22)


def rally_outline(tier: int) -> list[tuple[float, float]]:
    """Upper half of the hatch's body outline, nose to tail; the stroke adds 0.75 outside."""
    arch = 9.75 if tier >= 2 else 9.35
    return [(20.25, 0), (20.15, -4.0), (19.7, -6.6), (18.4, -8.3), (16.0, -arch),
            (12.6, -arch), (9.4, -arch + 0.3), (6.5, -8.9), (0, -8.85), (-6.5, -8.9),
            (-9.6, -arch + 0.3), (-12.8, -arch), (-16.0, -arch), (-18.7, -8.5),
            (-19.95, -6.6), (-20.25, -3.8), (-20.25, 0)]


def outline(c: Canvas, d: str) -> None:
    """The body's ink outline, drawn over its paint so that nothing covers it."""
    c.path(d, fill="none", stroke=S.INK, stroke_width=OUT, stroke_linejoin="round")


def edge_shade(c: Canvas, d: str, opacity: float = 0.38) -> None:
    """The body's rounded flanks: a soft dark rim inside its outline."""
    with c.group(clip_path=clip(c, d)):
        with c.group(filter=c.blur(0.9)):
            c.path(d, fill="none", stroke="#000000", stroke_width=3.4, opacity=opacity)


def rally_tail_lamps(c: Canvas, on: bool) -> None:
    for s in (-1, 1):
        if on:
            c.rect(-20.2, s * 6.3 - 1.6, 1.6, 3.2, rx=0.6, fill="#FF8A70")
        else:
            c.rect(-20.2, s * 6.3 - 1.6, 1.6, 3.2, rx=0.6, fill=TAIL_OFF, stroke=S.INK,
                   stroke_width=0.5)


def draw_rally(c: Canvas, frame: int) -> None:
    lk = look_of("rally", frame)
    t = lk.tier
    d = body_path(rally_outline(t))
    bonnet, roof_x = (9.6, 20.25), (-12.6, 4.6)
    with c.group(transform=f"translate({num(c.cx)} {num(c.cy)})"):
        # tyres just showing beyond the arches, mud flaps behind the rear wheels
        for x in (14.2, -14.3):
            for s in (-1, 1):
                tyre(c, x, s * 8.8, 7.4, 3.4)
        for s in (-1, 1):
            c.rect(-18.9, s * 9.2 - 1.3, 1.4, 2.6, rx=0.4, fill="#1B1E22", stroke=S.INK,
                   stroke_width=0.6)
        c.path(d, fill=looks.body_fill(c, lk.body))
        with c.group(clip_path=clip(c, d)):
            pattern(c, lk, 20.25, 9.5, bonnet=bonnet, roof=roof_x)
        edge_shade(c, d)
        outline(c, d)
        panel_line = darken(lk.body, 0.45)
        # bonnet shut line, vents from tier 1, a scoop at tier 3
        c.path("M17.4 -7.6 Q19.0 0 17.4 7.6", fill="none", stroke=panel_line,
               stroke_width=0.6, opacity=0.7)
        if t >= 1:
            for s in (-1, 1):
                c.rect(11.2, s * 5.7 - 0.7, 3.6, 1.4, rx=0.5, fill=darken(lk.body, 0.55),
                       stroke=S.INK, stroke_width=0.4)
        if t >= 3:
            for s in (-1, 1):
                c.path(f"M10.2 {num(s * 1.4)} L10.2 {num(s * 3.6)} L11.4 {num(s * 3.4)} "
                       f"L11.4 {num(s * 1.6)}Z", fill=darken(lk.body, 0.55), stroke=S.INK,
                       stroke_width=0.4)
        # glass: windscreen, side windows, the steep rear window of the hatch
        glass(c, "M4.8 -7.7 L9.4 -6.7 Q10.3 0 9.4 6.7 L4.8 7.7 Q4.2 0 4.8 -7.7Z")
        for s in (-1, 1):
            glass(c, f"M4.0 {num(s * 8.1)} L-12.4 {num(s * 8.1)} L-12.8 {num(s * 7.2)} "
                     f"L3.6 {num(s * 7.2)}Z")
        glass(c, "M-12.8 -6.9 L-16.4 -6.2 Q-17.1 0 -16.4 6.2 L-12.8 6.9 Q-12.2 0 -12.8 -6.9Z")
        # roof with its vent
        roof = "M4.4 -7.1 L-12.4 -7.1 Q-13.0 0 -12.4 7.1 L4.4 7.1 Q5.0 0 4.4 -7.1Z"
        c.path(roof, fill=looks.body_fill(c, lk.body, 0.32, 0.18), stroke=panel_line,
               stroke_width=0.55)
        with c.group(clip_path=clip(c, roof)):
            pattern(c, lk, 20.25, 9.5, bonnet=bonnet, roof=roof_x)
        c.path("M2.8 -2.3 L-0.8 -1.8 L-0.8 1.8 L2.8 2.3Z", fill=darken(lk.body, 0.3),
               stroke=S.INK, stroke_width=0.6, stroke_linejoin="round")
        c.rect(-0.7, -1.4, 1.0, 2.8, fill="#0B0E12")
        # a roof spoiler over the hatch from tier 1; at tier 3 a big wing on the tail
        if 1 <= t <= 2:
            c.rect(-14.0, -7.8, 1.9, 15.6, rx=0.6, fill=darken(lk.body, 0.25), stroke=S.INK,
                   stroke_width=0.7)
        if t >= 3:
            wing = lk.second if lk.pattern not in ("tail", "half") else darken(lk.body, 0.3)
            c.rect(-17.6, -9.4, 3.2, 18.8, rx=0.7, fill=looks.body_fill(c, wing, 0.2, 0.3),
                   stroke=S.INK, stroke_width=0.9)
            c.line(-16.0, -8.6, -16.0, 8.6, stroke=darken(wing, 0.4), stroke_width=0.5)
            for s in (-1, 1):
                c.rect(-17.9, s * 8.9 - 0.8, 3.8, 1.6, rx=0.4, fill=S.INK)
        # lamps: headlights, from tier 2 a light pod on the bumper, tail lamps
        for s in (-1, 1):
            c.path(f"M19.95 {num(s * 4.0)} L18.5 {num(s * 4.3)} L17.9 {num(s * 7.2)} "
                   f"L19.1 {num(s * 7.0)}Z", fill=HEADLIGHT, stroke=HEADLIGHT_RIM,
                   stroke_width=0.5, stroke_linejoin="round")
        if t >= 2:
            spots = (-1.6, 1.6) if t == 2 else (-4.6, -1.55, 1.55, 4.6)
            h = 11.8 if t == 3 else 6.0
            c.rect(17.6, -h / 2, 1.6, h, rx=0.6, fill=S.INK)
            for y in spots:
                c.circle(18.5, y, 1.3, fill=looks.dome_fill(c, HEADLIGHT), stroke=S.INK,
                         stroke_width=0.4)
        rally_tail_lamps(c, on=False)
        if lk.number is not None:
            # the rally plate on the bonnet: a white oval with the number
            c.ellipse(14.0, 0, 2.7, 3.6, fill=S.WHITE, stroke=S.INK, stroke_width=0.5)
            number_text(c, 14.0, 0, lk.number, 4.3, S.INK, squeeze=0.8 if lk.number > 9
                        else 1.0)
        gloss_streak(c, -11.0, 3.4, -4.4, 1.4, 0.55)
        gloss_streak(c, 10.4, 18.0, -5.6, 1.2, 0.45)


def draw_rally_light(c: Canvas, frame: int) -> None:
    d = body_path(rally_outline(look_of("rally", frame).tier))
    with c.group(transform=f"translate({num(c.cx)} {num(c.cy)})"):
        with c.group(clip_path=clip(c, d)):
            with c.group(filter=c.blur(1.1)):
                for s in (-1, 1):
                    c.ellipse(-19.2, s * 6.3, 3.0, 3.3, fill=TAIL_ON, opacity=0.85)
            rally_tail_lamps(c, on=True)


# ---------------------------------------------------------------------------------------------
# stock car (48 x 24)


def stock_outline(tier: int) -> list[tuple[float, float]]:
    w = 10.55 if tier >= 3 else 10.3
    nose = 6.6 if tier in (0, 1) else 7.6
    return [(23.25, 0), (23.15, -nose * 0.6), (22.7, -nose), (21.0, -9.6), (17.0, -w),
            (10.0, -w), (4.0, -w + 0.15), (-4.0, -w + 0.15), (-10.0, -w), (-17.0, -w),
            (-21.4, -9.9), (-23.1, -8.8), (-23.25, -4.5), (-23.25, 0)]


def stock_tail_lamps(c: Canvas, tier: int, on: bool) -> None:
    # a lamp bar across each rear corner
    for s in (-1, 1):
        y0, y1 = s * 3.0, s * 8.2
        lo, hi = min(y0, y1), max(y0, y1)
        if on:
            c.rect(-23.2, lo, 1.6, hi - lo, rx=0.5, fill="#FF8A70")
        else:
            c.rect(-23.2, lo, 1.6, hi - lo, rx=0.5, fill=TAIL_OFF, stroke=S.INK,
                   stroke_width=0.5)


def draw_stock(c: Canvas, frame: int) -> None:
    lk = look_of("stock", frame)
    t = lk.tier
    d = body_path(stock_outline(t), tension=0.9)
    with c.group(transform=f"translate({num(c.cx)} {num(c.cy)})"):
        for x in (14.4, -14.4):
            for s in (-1, 1):
                tyre(c, x, s * 9.7, 8.6, 3.8)
        c.path(d, fill=looks.body_fill(c, lk.body))
        with c.group(clip_path=clip(c, d)):
            pattern(c, lk, 23.25, 10.5, bonnet=(7.0, 23.25), roof=(-12.5, 1.5))
            c.rect(-25, 6.0, 50, 6.5, fill=c.linear([(0, "#000000", 0), (1, "#000000", 0.18)]))
            if t == 0:
                # chrome bumpers
                c.rect(21.9, -9, 2, 18, fill=CHROME)
                c.rect(-24, -9, 1.9, 18, fill=CHROME)
        edge_shade(c, d)
        outline(c, d)
        panel_line = darken(lk.body, 0.45)
        # bonnet: centre crease, from tier 2 vents, at tier 3 a cowl
        c.line(8.5, 0, 20.5, 0, stroke=panel_line, stroke_width=0.5, opacity=0.5)
        for s in (-1, 1):
            c.line(8.0, s * 8.4, 21.0, s * 7.6, stroke=panel_line, stroke_width=0.5,
                   opacity=0.6)
        if t >= 2:
            for s in (-1, 1):
                c.rect(14.5, s * 5.0 - 0.9, 4.5, 1.8, rx=0.6, fill=darken(lk.body, 0.55),
                       stroke=S.INK, stroke_width=0.4)
        if t >= 3:
            c.path("M6.5 -3.0 L15.5 -2.2 L15.5 2.2 L6.5 3.0Z", fill=darken(lk.body, 0.12),
                   stroke=panel_line, stroke_width=0.6)
        # hood pins
        for s in (-1, 1):
            c.circle(20.6, s * 4.6, 0.55, fill=CHROME, stroke=S.INK, stroke_width=0.3)
        # glass: a long raked windscreen, side windows, the rear window
        glass(c, "M1.6 -8.4 L7.6 -7.2 Q8.6 0 7.6 7.2 L1.6 8.4 Q0.9 0 1.6 -8.4Z")
        for s in (-1, 1):
            glass(c, f"M0.8 {num(s * 9.2)} L-12.2 {num(s * 9.2)} L-12.6 {num(s * 8.3)} "
                     f"L0.5 {num(s * 8.3)}Z")
        glass(c, "M-12.6 -7.9 L-17.2 -7.0 Q-17.8 0 -17.2 7.0 L-12.6 7.9 Q-12.0 0 -12.6 -7.9Z")
        # window net on the driver's side (the left)
        for k in range(4):
            x = -10.0 + k * 2.6
            c.line(x, -9.1, x + 1.2, -8.4, stroke="#0B0E12", stroke_width=0.5)
        # roof with its big number
        roof = "M1.0 -8.2 L-12.2 -8.2 Q-12.8 0 -12.2 8.2 L1.0 8.2 Q1.6 0 1.0 -8.2Z"
        c.path(roof, fill=looks.body_fill(c, lk.body, 0.35, 0.2), stroke=panel_line,
               stroke_width=0.5)
        with c.group(clip_path=clip(c, roof)):
            pattern(c, lk, 23.25, 10.5, bonnet=(7.0, 23.25), roof=(-12.5, 1.5))
        if lk.number is not None:
            squeeze = 0.82 if lk.number > 9 else 1.0
            if t % 2 == 0:
                c.rect(-10.8, -5.6, 10.4, 11.2, rx=1.6, fill=S.WHITE, stroke=S.INK,
                       stroke_width=0.6)
                number_text(c, -5.6, 0, lk.number, 9.4, S.INK, squeeze=squeeze)
            else:
                number_text(c, -5.6, 0, lk.number, 10.0, S.WHITE, stroke=S.INK,
                            stroke_width=1.4, squeeze=squeeze)
        # deck lid and the rear spoiler across the tail
        c.line(-18.3, -8.6, -18.3, 8.6, stroke=panel_line, stroke_width=0.5, opacity=0.6)
        spoiler = 1.4 + 0.5 * t
        c.rect(-22.4, -9.6, spoiler, 19.2, rx=0.5,
               fill=S.INK if t >= 2 else darken(lk.body, 0.3), stroke=S.INK, stroke_width=0.6,
               opacity=0.9)
        # front splitter from tier 1
        if t >= 1:
            c.path("M22.8 -7.6 Q23.7 0 22.8 7.6", fill="none", stroke=S.INK, stroke_width=1.1)
        for s in (-1, 1):
            c.path(f"M22.9 {num(s * 4.6)} L21.3 {num(s * 4.9)} L20.7 {num(s * 8.1)} "
                   f"L22.1 {num(s * 7.6)}Z", fill=HEADLIGHT, stroke=HEADLIGHT_RIM,
                   stroke_width=0.5, stroke_linejoin="round")
            if t >= 1:
                # decals over the headlights, as the racing cars have them
                c.path(f"M22.9 {num(s * 4.6)} L21.3 {num(s * 4.9)} L20.7 {num(s * 8.1)} "
                       f"L22.1 {num(s * 7.6)}Z", fill=S.INK, opacity=0.45)
        stock_tail_lamps(c, t, on=False)
        gloss_streak(c, -11.5, 0.0, -5.0, 1.5, 0.5)
        gloss_streak(c, 9.0, 21.0, -6.0, 1.3, 0.45)
        gloss_streak(c, -21.5, -18.8, -5.0, 1.0, 0.35)


def draw_stock_light(c: Canvas, frame: int) -> None:
    t = look_of("stock", frame).tier
    d = body_path(stock_outline(t), tension=0.9)
    with c.group(transform=f"translate({num(c.cx)} {num(c.cy)})"):
        with c.group(clip_path=clip(c, d)):
            with c.group(filter=c.blur(1.1)):
                for s in (-1, 1):
                    c.ellipse(-22.0, s * 5.6, 2.6, 3.6, fill=TAIL_ON, opacity=0.85)
            stock_tail_lamps(c, t, on=True)


# ---------------------------------------------------------------------------------------------
# formula car (48 x 22)


def draw_f1(c: Canvas, frame: int) -> None:
    lk = look_of("formula", frame)
    t = lk.tier
    body, second = lk.body, lk.second
    panel_line = darken(body, 0.45)
    wing_col = second if frame != NEUTRAL else darken(body, 0.2)
    with c.group(transform=f"translate({num(c.cx)} {num(c.cy)})"):
        # suspension arms (thin, dark) under everything
        for x0, x1 in ((10.5, 12.8), (-9.5, -12.6)):
            for s in (-1, 1):
                c.line(x0, s * 2.4, x1, s * 7.6, stroke=S.INK, stroke_width=0.9)
                c.line(x0 - 2.2, s * 2.6, x1, s * 7.6, stroke=S.INK, stroke_width=0.9)
        # open wheels: front narrower than rear
        for s in (-1, 1):
            tyre(c, 13.2, s * 7.85, 6.6, 4.2, open_wheel=True)
            tyre(c, -13.4, s * 7.65, 8.0, 5.2, open_wheel=True)
        # rear wing: main plane, flap and end plates
        rw = 8.4 if t != 1 else 9.2
        c.rect(-23.1, -rw, 3.6, 2 * rw, rx=0.7, fill=looks.body_fill(c, wing_col, 0.25, 0.3),
               stroke=S.INK, stroke_width=0.9)
        c.line(-21.3, -rw + 0.9, -21.3, rw - 0.9, stroke=darken(wing_col, 0.45),
               stroke_width=0.6)
        for s in (-1, 1):
            c.rect(-23.25, s * rw - 0.75, 4.2, 1.5, rx=0.5, fill=S.INK)
        # front wing: a plane across the nose with end plates; more elements on later cars
        fw = {0: 7.6, 1: 9.0, 2: 9.6, 3: 9.8}[t]
        if t == 3:
            fwd = (f"M22.9 -2 Q22.7 -{fw - 3} 22.2 -{fw} L19.4 -{fw} Q19.6 -5 20.6 -2 "
                   f"L20.6 2 Q19.6 5 19.4 {fw} L22.2 {fw} Q22.7 {fw - 3} 22.9 2Z")
        else:
            fwd = (f"M22.9 -{fw} L22.9 {fw} L19.8 {fw} L19.8 -{fw}Z")
        c.path(fwd, fill=looks.body_fill(c, wing_col, 0.25, 0.3), stroke=S.INK,
               stroke_width=0.9, stroke_linejoin="round")
        if t >= 1:
            c.line(21.0, -fw + 0.8, 21.0, fw - 0.8, stroke=darken(wing_col, 0.45),
                   stroke_width=0.5)
        for s in (-1, 1):
            c.rect(19.3, s * fw - 0.75, 4.0, 1.5, rx=0.5, fill=S.INK)
        # the chassis: nose, tub, sidepods, engine cover as one outlined silhouette
        if t == 0:
            parts = [
                "M22.2 0 C22.2 -1.6 19 -2.6 14 -3.2 L4 -4.4 C-2 -4.9 -10 -4.6 -17 -3.0 "
                "L-19.6 -2.2 L-19.6 2.2 L-17 3.0 C-10 4.6 -2 4.9 4 4.4 L14 3.2 "
                "C19 2.6 22.2 1.6 22.2 0Z",
            ]
        elif t == 1:
            parts = [
                "M22.0 0 C22.0 -1.4 18 -2.2 12 -2.8 L5 -3.6 L4 -4.2 L-12 -4.0 L-18 -2.6 "
                "L-19.6 -2.0 L-19.6 2.0 L-18 2.6 L-12 4.0 L4 4.2 L5 3.6 L12 2.8 "
                "C18 2.2 22.0 1.4 22.0 0Z",
                "M1.6 -7.4 L-9.6 -7.4 L-11.6 -4.2 L3.0 -4.2Z",
                "M1.6 7.4 L-9.6 7.4 L-11.6 4.2 L3.0 4.2Z",
            ]
        else:
            parts = [
                "M22.4 0 C22.4 -1.3 19 -1.8 13 -2.4 L6 -3.2 L3 -4.0 L-8 -4.0 "
                "C-12 -3.6 -16 -2.6 -19.6 -1.8 L-19.6 1.8 C-16 2.6 -12 3.6 -8 4.0 L3 4.0 "
                "L6 3.2 L13 2.4 C19 1.8 22.4 1.3 22.4 0Z",
                "M3.4 -7.0 C1.0 -7.6 -4 -7.4 -7.4 -6.8 C-9.6 -6.0 -11.4 -4.2 -11.4 -3.2 "
                "L3.6 -3.2Z",
                "M3.4 7.0 C1.0 7.6 -4 7.4 -7.4 6.8 C-9.6 6.0 -11.4 4.2 -11.4 3.2 "
                "L3.6 3.2Z",
            ]
        # one ink outline around the union: every part stroked wide first, then filled
        for p in parts:
            c.path(p, fill=S.INK, stroke=S.INK, stroke_width=2 * 0.75, stroke_linejoin="round")
        fill = c.linear([(0, lighten(body, 0.3)), (0.5, body), (1, darken(body, 0.3))],
                        x1=-20, y1=-8, x2=-12, y2=10, user_space=True)
        for p in parts:
            c.path(p, fill=fill)
        union = "".join(parts)
        with c.group(clip_path=clip(c, union)):
            pattern(c, lk, 22.4, 7.6, bonnet=(6.0, 22.4), roof=(-8, 4), k=0.6)
            c.rect(-25, 3.0, 50, 6, fill=c.linear([(0, "#000000", 0), (1, "#000000", 0.3)]))
        if t >= 2:
            # barge boards ahead of the sidepods
            for s in (-1, 1):
                c.line(6.0, s * 4.4, 3.8, s * 6.8, stroke=S.INK, stroke_width=0.9)
        if t >= 1:
            # sidepod intakes
            for s in (-1, 1):
                y = s * (6.6 if t == 1 else 6.2)
                c.rect(1.6 if t == 1 else 2.2, y - 1.0, 1.4, 2.0, rx=0.4, fill="#0B0E12")
        # engine cover spine
        c.line(-5.5, 0, -18.0, 0, stroke=panel_line, stroke_width=0.6, opacity=0.7)
        if t == 3:
            # shark fin
            c.rect(-17.5, -0.5, 11.0, 1.0, rx=0.5, fill=darken(body, 0.25))
        # cockpit with the driver's helmet
        c.path("M5.2 -2.6 Q6.4 0 5.2 2.6 L-2.8 2.8 Q-3.8 0 -2.8 -2.8Z", fill="#0B0E12",
               stroke=S.INK, stroke_width=0.6)
        helmet = second if second != S.INK else S.AMBER_LIGHT
        if frame == NEUTRAL:
            helmet = S.WHITE
        c.circle(0.4, 0, 2.2, fill=looks.dome_fill(c, helmet), stroke=S.INK, stroke_width=0.5)
        c.path("M2.0 -1.4 Q2.9 0 2.0 1.4", fill="none", stroke=S.GLASS, stroke_width=0.9)
        # airbox behind the driver
        c.path("M-3.0 -1.8 L-6.2 -1.5 L-6.2 1.5 L-3.0 1.8Z", fill=darken(body, 0.25),
               stroke=S.INK, stroke_width=0.5)
        c.ellipse(-3.5, 0, 0.7, 1.0, fill="#0B0E12")
        if t == 3:
            # the halo over the cockpit
            c.path("M6.4 0 L4.6 0 M4.6 0 C3.2 -3.2 -1.6 -3.2 -2.6 -2.6 M4.6 0 "
                   "C3.2 3.2 -1.6 3.2 -2.6 2.6", fill="none", stroke="#2A2F36",
                   stroke_width=1.1, stroke_linecap="round")
        if lk.number is not None:
            number_text(c, 10.8, 0, lk.number, 3.9, S.WHITE, stroke=S.INK, stroke_width=0.9,
                        squeeze=0.8 if lk.number > 9 else 1.0)
        gloss_streak(c, -14.0, -4.0, -2.2, 1.0, 0.5)
        gloss_streak(c, 7.0, 19.5, -1.2, 0.9, 0.5)
        if t >= 1:
            gloss_streak(c, -9.0, 1.5, -6.0, 0.9, 0.45)
        # rain light at the tail, between the wing plates
        c.rect(-20.8, -0.8, 1.2, 1.6, fill=TAIL_OFF, stroke=S.INK, stroke_width=0.3)


# ---------------------------------------------------------------------------------------------
# start markers: a pulsing ring round the player's car and a chevron ahead of its nose


def draw_blink(outline: Callable[[], str], half_len: float) -> Callable[[Canvas, int], None]:
    def fn(c: Canvas, _: int) -> None:
        d = outline()
        mid = c.uid("mask")
        # The car's own area (and a pixel round it) stays clear, so the marker never covers it.
        c.defs(f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="{num(-c.width)}" '
               f'y="{num(-c.height)}" width="{num(3 * c.width)}" height="{num(3 * c.height)}">'
               f'<rect x="{num(-c.width)}" y="{num(-c.height)}" width="{num(3 * c.width)}" '
               f'height="{num(3 * c.height)}" fill="#FFFFFF"/>'
               f'<path d="{d}" fill="#000000" stroke="#000000" stroke-width="3" '
               f'transform="translate({num(c.cx)} {num(c.cy)})"/></mask>')
        with c.group(mask=f"url(#{mid})"):
            with c.group(transform=f"translate({num(c.cx)} {num(c.cy)})"):
                with c.group(filter=c.blur(2.4)):
                    c.path(d, fill="none", stroke=S.BLUE_LIGHT, stroke_width=14, opacity=0.9)
                c.path(d, fill="none", stroke=S.WHITE, stroke_width=7.5, opacity=0.95)
                c.path(d, fill="none", stroke=S.BLUE, stroke_width=4.5)
                # chevrons ahead of the nose
                for k, op in ((0, 1.0), (1, 0.6)):
                    x = half_len + 5.5 + k * 5.5
                    pts = [(x, -5), (x + 4.5, 0), (x, 5)]
                    c.polyline(pts, stroke=S.BLUE_LIGHT, stroke_width=4.2,
                               stroke_linecap="round", stroke_linejoin="round", opacity=op)
                    c.polyline(pts, stroke=S.WHITE, stroke_width=2.0,
                               stroke_linecap="round", stroke_linejoin="round", opacity=op)
    return fn


def f1_outline() -> str:
    # the formula car's marker follows its whole footprint: wings and wheels included
    return ("M23.25 -9.6 L23.25 9.6 L16.6 10.5 L9.6 10.5 L-9.2 10.9 L-17.6 10.9 L-23.25 9.4 "
            "L-23.25 -9.4 L-17.6 -10.9 L-9.2 -10.9 L9.6 -10.5 L16.6 -10.5Z")


ASSETS = [
    Sprite("spr_car", RALLY, draw_rally, frames=FRAMES, cols=FRAMES, origin="centre",
           mask="precise"),
    Sprite("spr_nascar", STOCK, draw_stock, frames=FRAMES, cols=FRAMES, origin="centre",
           mask="precise"),
    Sprite("spr_f1", FORMULA, draw_f1, frames=FRAMES, cols=FRAMES, origin="centre",
           mask="precise"),
    Sprite("spr_car_light", RALLY, draw_rally_light, frames=FRAMES, cols=FRAMES,
           origin="centre", mask="none"),
    Sprite("spr_car_light2", STOCK, draw_stock_light, frames=FRAMES, cols=FRAMES,
           origin="centre", mask="none"),
    Sprite("spr_car_blink", (RALLY[0] + 36, RALLY[1] + 28),
           draw_blink(lambda: body_path(rally_outline(0)), 21), origin="centre", mask="none"),
    Sprite("spr_nascar_blink", (STOCK[0] + 36, STOCK[1] + 28),
           draw_blink(lambda: body_path(stock_outline(0), 0.9), 24), origin="centre",
           mask="none"),
    Sprite("spr_f1_blink", (FORMULA[0] + 36, FORMULA[1] + 28), draw_blink(f1_outline, 24),
           origin="centre", mask="none"),
]
