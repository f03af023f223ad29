"""Drawing recipes of the house style (tools/art/STYLE.md): the shaded fill of a body lit from
the top-left, the glossy highlight, menu panels, buttons and keys. Sheet modules call these so
that every panel and button of the game looks alike."""

from __future__ import annotations

from svgkit import Canvas, darken, lighten, num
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
