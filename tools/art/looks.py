"""Drawing recipes of the house style (tools/art/STYLE.md): the shaded fill of a body lit from
the top-left, the glossy highlight, menu panels, buttons and keys. Sheet modules call these so
that every panel and button of the game looks alike."""

from __future__ import annotations

from svgkit import Canvas, darken, lighten, mix, num
import style as S


def body_fill(c: Canvas, base: str, light: float = 0.28, dark: float = 0.30) -> str:
    """A gradient for a body of colour `base` lit from the top-left: lighter at the top-left
    corner, the base in the middle, darker toward the bottom-right."""
    return c.linear([(0, lighten(base, light)), (0.5, base), (1, darken(base, dark))],
                    x1=0, y1=0, x2=0.6, y2=1)


def dome_fill(c: Canvas, base: str, light: float = 0.45, dark: float = 0.35) -> str:
    """A radial gradient for round bodies (tree crowns, lamps, balls): the bright spot up and to
    the left of the centre."""
    return c.radial([(0, lighten(base, light)), (0.55, base), (1, darken(base, dark))],
                    cx=0.5, cy=0.5, r=0.62, fx=0.32, fy=0.28)


def gloss(c: Canvas, x: float, y: float, w: float, h: float, rx: float,
          opacity: float = S.HIGHLIGHT_OPACITY) -> None:
    """The glossy highlight over the upper part of a rounded box: a white band fading down."""
    inset = max(1.5, min(w, h) * 0.06)
    g = c.linear([(0, S.WHITE, opacity), (1, S.WHITE, 0)])
    c.rect(x + inset, y + inset, w - 2 * inset, h * 0.48, rx=max(0, rx - inset), fill=g)


def panel(c: Canvas, x: float, y: float, w: float, h: float, accent: str = S.BLUE,
          radius: float = S.RADIUS["panel"], shadow: bool = True, tab: float = 0) -> None:
    """A menu panel or dialog box: a dark slate body with a soft shadow, an ink outline, a light
    rim inside it, and (when tab > 0) a coloured title band of that height along its top."""
    dx, dy, sd, op = S.SHADOW["ui"]
    fill = c.linear([(0, S.SLATE_700), (1, S.SLATE_900)])
    with c.group(filter=c.shadow(dx, dy, sd, op) if shadow else None):
        c.rect(x, y, w, h, rx=radius, fill=fill, stroke=S.INK, stroke_width=S.OUTLINE["ui"])
    if tab > 0:
        cid = c.uid("clip")
        c.defs(f'<clipPath id="{cid}"><rect x="{num(x)}" y="{num(y)}" width="{num(w)}" '
               f'height="{num(h)}" rx="{num(radius)}"/></clipPath>')
        with c.group(clip_path=f"url(#{cid})"):
            c.rect(x, y, w, tab, fill=body_fill(c, accent, 0.2, 0.2))
            c.rect(x, y + tab - 1, w, 2, fill=S.INK, opacity=0.5)
        gloss(c, x, y, w, tab * 2, radius, opacity=0.30)
    inset = S.OUTLINE["ui"]
    c.rect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, rx=max(0, radius - inset),
           fill="none", stroke=S.WHITE, stroke_opacity=S.RIM_OPACITY, stroke_width=1)


def button(c: Canvas, x: float, y: float, w: float, h: float, colour: str = S.BLUE,
           pressed: bool = False, radius: float = S.RADIUS["button"]) -> None:
    """A glossy button. Pressed: darker, its shadow gone and its face one pixel lower."""
    dx, dy, sd, op = S.SHADOW["button"]
    base = darken(colour, 0.15) if pressed else colour
    shift = 1 if pressed else 0
    filt = None if pressed else c.shadow(dx, dy, sd, op)
    with c.group(filter=filt):
        c.rect(x, y + shift, w, h - 1, rx=radius, fill=body_fill(c, base),
               stroke=S.INK, stroke_width=S.OUTLINE["ui"])
    gloss(c, x, y + shift, w, h - 1, radius, opacity=0.25 if pressed else S.HIGHLIGHT_OPACITY)
    # A darker lip along the bottom edge gives the face some thickness.
    c.rect(x + radius * 0.6, y + shift + h - 5, w - radius * 1.2, 2, rx=1,
           fill=darken(base, 0.35), opacity=0.6)


def muted_button(c: Canvas, x: float, y: float, w: float, h: float,
                 radius: float = S.RADIUS["button"]) -> None:
    """A button that cannot be used now (disabled or locked): as solid as any other, so nothing
    behind it shows, but flat and grey: a slate face without gloss, a faint top light, a
    lighter shadow."""
    dx, dy, sd, op = S.SHADOW["button"]
    face = c.linear([(0, mix(S.SLATE_500, S.SLATE_300, 0.12)), (1, mix(S.SLATE_500, S.SLATE_700,
                                                                       0.6))],
                    x1=0, y1=0, x2=0, y2=1)
    with c.group(filter=c.shadow(dx, dy, sd, op * 0.6)):
        c.rect(x, y, w, h - 1, rx=radius, fill=face, stroke=S.INK, stroke_width=S.OUTLINE["ui"])
    c.rect(x + 2, y + 2, w - 4, h - 5, rx=max(0, radius - 2), fill="none", stroke=S.WHITE,
           stroke_width=1, stroke_opacity=0.10)


def padlock(c: Canvas, x: float, y: float, size: float = 1.0,
            colour: str = S.SLATE_100) -> None:
    """The lock mark of what is locked, centred on (x, y): a padlock about 20 x 26 px at size 1,
    light on dark faces, with the icon shadow."""
    k = size
    with c.group(filter=c.shadow(*S.SHADOW["icon"])):
        c.path(f"M{num(x - 6 * k)} {num(y - 1 * k)} V{num(y - 6 * k)} "
               f"C{num(x - 6 * k)} {num(y - 14 * k)} {num(x + 6 * k)} {num(y - 14 * k)} "
               f"{num(x + 6 * k)} {num(y - 6 * k)} V{num(y - 1 * k)}", fill="none",
               stroke=colour, stroke_width=2.6 * k, stroke_linecap="round")
        c.rect(x - 10 * k, y - 2 * k, 20 * k, 15 * k, rx=3 * k,
               fill=c.linear([(0, lighten(colour, 0.4)), (1, darken(colour, 0.22))], x1=0, y1=0,
                             x2=0, y2=1),
               stroke=S.INK, stroke_width=1.2)
    c.circle(x, y + 4 * k, 2.2 * k, fill=S.INK)
    c.rect(x - 0.9 * k, y + 4 * k, 1.8 * k, 5 * k, rx=0.9 * k, fill=S.INK)


def switch(c: Canvas, x: float, y: float, w: float, h: float, knob: float, track: str,
           stops: int = 0, mark: str = "") -> None:
    """A toggle switch: a rounded track of colour `track` in a recess, and a light knob at
    `knob` (0 the left end, 1 the right end). `stops` small dots mark the places a knob of more
    than two positions can take; `mark` "on" or "off" puts a small I or O on the free end."""
    r = h / 2
    with c.group(filter=c.shadow(*S.SHADOW["icon"])):
        c.rect(x, y, w, h, rx=r, fill=body_fill(c, track, 0.12, 0.25), stroke=S.INK,
               stroke_width=1.5)
    # the recess: a soft shade under the top edge
    c.rect(x + 1.5, y + 1.5, w - 3, h * 0.45, rx=r - 1.5,
           fill=c.linear([(0, S.INK, 0.35), (1, S.INK, 0)]))
    for k in range(stops):
        c.circle(x + r + (w - 2 * r) * k / (stops - 1), y + r, 2, fill=S.WHITE, opacity=0.55)
    if mark == "on":
        c.rect(x + r - 1, y + r - 5, 2, 10, rx=1, fill=S.WHITE, opacity=0.9)
    elif mark == "off":
        c.circle(x + w - r, y + r, 4.2, fill="none", stroke=S.WHITE, stroke_width=1.8,
                 opacity=0.7)
    kx = x + r + (w - 2 * r) * knob
    with c.group(filter=c.shadow(1, 1.5, 1.2, 0.45)):
        c.circle(kx, y + r, r - 2.5, fill=dome_fill(c, S.SLATE_100, 0.5, 0.25), stroke=S.INK,
                 stroke_width=1.2)


def key_cap(c: Canvas, x: float, y: float, w: float, h: float, pressed: bool = False,
            colour: str = S.SLATE_100) -> None:
    """An on-screen keyboard key: a light cap (dark text goes on it) with a soft shadow."""
    button(c, x, y, w, h, colour=colour if not pressed else S.BLUE_LIGHT, pressed=pressed,
           radius=S.RADIUS["key"])


def line_icon(c: Canvas, d: str, colour: str = S.WHITE,
                           width: float = S.OUTLINE["icon"]) -> None:
    """A line icon (a path) in the icon style: a round-capped stroke with a small shadow."""
    dx, dy, sd, op = S.SHADOW["icon"]
    with c.group(filter=c.shadow(dx, dy, sd, op)):
        c.path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
               stroke_linejoin="round")
