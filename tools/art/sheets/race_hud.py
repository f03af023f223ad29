"""Race screen: start lights, head-up display panels, minimap backdrop and dots, name plates, touch-control hints"""

from __future__ import annotations


from svgkit import Canvas, Sprite, darken, lighten, mix, num
import looks
import style as S

ORDER = 70

# Everything here is drawn in screen space (800 x 480) except the name plate, which the race
# draws in the world over a car. The game draws the texts (fnt_hud, fnt_small) itself; the panels
# leave room for them at the places race_art.md gives. Baked shadows are allowed here: nothing of
# this has a collision mask.

SCREEN_W, SCREEN_H = 800, 480
UI = S.OUTLINE["ui"]

# ---------------------------------------------------------------------------------------------
# start lights: a slim column of five lamps hanging from a pole; frame 0 dark, 1..5 lamps lit red
# from the top down, 6 GO (all green).
#
# The race draws the column's centre at (400, lights_y) over the grid while it counts. It is kept
# narrow so that it stands in the gap between the grid's rows: on a start heading right the cars
# of a full four-lane grid end by x 389, on one heading left they begin at x 411, so an 18 px
# column at x 391..409 hides none of them. Its housing is half see-through besides.

LIGHTS = (36, 112)
HOUSING_W = 18
LAMP_R = 6
LAMP_PITCH = 16
HOUSING_TOP = 12
HOUSING_H = 5 * LAMP_PITCH + 8
LIGHTS_ORIGIN = (LIGHTS[0] / 2, HOUSING_TOP + HOUSING_H / 2)
HOUSING_ALPHA = 0.55
LAMP_OFF = "#3A2A30"
GREEN_LAMP = "#2EE05A"
RED_LAMP = "#FF2D22"


def lamp(c: Canvas, x: float, y: float, colour: str, lit: bool) -> None:
    if lit:
        # a small glow around the lamp, no wider than the housing's gap to the cars
        with c.group(filter=c.blur(2.2)):
            c.circle(x, y, LAMP_R + 1.5, fill=colour, opacity=0.75)
        c.circle(x, y, LAMP_R + 0.5, fill=S.INK)
        c.circle(x, y, LAMP_R, fill=c.radial([(0, lighten(colour, 0.8)),
                                              (0.45, lighten(colour, 0.2)), (0.85, colour),
                                              (1, darken(colour, 0.25))],
                                             cx=0.5, cy=0.5, r=0.55, fx=0.42, fy=0.38))
    else:
        c.circle(x, y, LAMP_R + 0.5, fill=S.INK, opacity=0.8)
        c.circle(x, y, LAMP_R, fill=c.radial([(0, lighten(LAMP_OFF, 0.18)), (0.7, LAMP_OFF),
                                              (1, darken(LAMP_OFF, 0.4))],
                                             cx=0.5, cy=0.5, r=0.6, fx=0.35, fy=0.3),
                 opacity=0.85)
    # the glass: a highlight up-left on every lamp
    c.ellipse(x - 2, y - 2.5, 2.4, 1.5, fill=S.WHITE, opacity=0.6 if lit else 0.18,
              transform=f"rotate(-35 {num(x - 2)} {num(y - 2.5)})")


def start_lights(c: Canvas, frame: int) -> None:
    cx = c.cx
    x0 = cx - HOUSING_W / 2
    # the pole the column hangs from, up to the top of the picture
    c.rect(cx - 2, -2, 4, HOUSING_TOP + 4, fill=looks.body_fill(c, S.STEEL_DARK, 0.25, 0.3),
           stroke=S.INK, stroke_width=S.OUTLINE["fine"])
    # the housing: a dark see-through body, its outline and a light rim
    c.rect(x0, HOUSING_TOP, HOUSING_W, HOUSING_H, rx=S.RADIUS["badge"], fill=S.SLATE_900,
           fill_opacity=HOUSING_ALPHA, stroke=S.INK, stroke_width=1.5, stroke_opacity=0.85)
    c.rect(x0 + 1.5, HOUSING_TOP + 1.5, HOUSING_W - 3, HOUSING_H - 3, rx=S.RADIUS["badge"] - 1.5,
           fill="none", stroke=S.WHITE, stroke_opacity=0.2, stroke_width=1)
    go = frame == 6
    colour = GREEN_LAMP if go else RED_LAMP
    for k in range(5):
        y = HOUSING_TOP + 4 + LAMP_PITCH / 2 + k * LAMP_PITCH
        lamp(c, cx, y, colour, go or k < frame)


# ---------------------------------------------------------------------------------------------
# head-up display panels, flush with the screen's corners (only the inner corner is rounded)

PANEL_TOP = (244, 112)      # drawn at (0, 0)
PANEL_BOTTOM = (150, 52)    # origin (0, 52), drawn at (0, 480)
ROWS_TOP = (22, 56, 90)     # row centres of the upper panel
TEXT_X = 44                 # where the texts start
ICON_X = 22                 # icon centres
MINIMAP_BACK = (258, 158)   # origin (258, 0), drawn at (800, 0)
# The race draws the panels at 0.75; their body lets a car of the grid that stands under the
# clock panel show through (the texts stay white on a dark enough ground).
PANEL_BODY_ALPHA = 0.7


def corner_panel(c: Canvas, x: float, y: float, w: float, h: float, accent_edge: str) -> None:
    """A HUD panel whose box runs past the frame on the screen-edge sides, so that only its
    inner corner shows rounded. `accent_edge` is the side ('bottom' or 'top' or 'left') that
    gets a thin blue accent line inside the outline."""
    dx, dy, sd, op = S.SHADOW["ui"]
    fill = c.linear([(0, mix(S.SLATE_700, S.NIGHT, 0.15)), (1, S.SLATE_900)])
    with c.group(filter=c.shadow(dx, dy, sd, op)):
        c.rect(x, y, w, h, rx=S.RADIUS["panel"], fill=fill, fill_opacity=PANEL_BODY_ALPHA,
               stroke=S.INK, stroke_width=UI)
    inset = UI
    c.rect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, rx=S.RADIUS["panel"] - inset,
           fill="none", stroke=S.WHITE, stroke_opacity=S.RIM_OPACITY, stroke_width=1)
    cid = c.uid("clip")
    c.defs(f'<clipPath id="{cid}"><rect x="{num(x)}" y="{num(y)}" width="{num(w)}" '
           f'height="{num(h)}" rx="{S.RADIUS["panel"]}"/></clipPath>')
    with c.group(clip_path=f"url(#{cid})"):
        if accent_edge == "bottom":
            c.rect(x, y + h - 5, w, 3, fill=S.BLUE)
        elif accent_edge == "top":
            c.rect(x, y + 2, w, 3, fill=S.BLUE)
        elif accent_edge == "left":
            c.rect(x + 2, y, 3, h, fill=S.BLUE)
        # a soft sheen over the upper part
        c.rect(x, y, w, h * 0.45, fill=c.linear([(0, S.WHITE, 0.07), (1, S.WHITE, 0)]))


def icon_shadow(c: Canvas) -> str:
    dx, dy, sd, op = S.SHADOW["icon"]
    return c.shadow(dx, dy, sd, op)


def stopwatch(c: Canvas, x: float, y: float) -> None:
    with c.group(filter=icon_shadow(c)):
        c.rect(x - 2.5, y - 12, 5, 3.5, rx=1, fill=S.WHITE)
        c.path(f"M{num(x + 7)} {num(y - 8)} l2.6 -2.6", stroke=S.WHITE, stroke_width=2.5,
               stroke_linecap="round")
        c.circle(x, y + 1.5, 9, fill=S.SLATE_900, stroke=S.WHITE, stroke_width=2.5)
        c.path(f"M{num(x)} {num(y + 1.5)} L{num(x)} {num(y - 4)}", stroke=S.AMBER_LIGHT,
               stroke_width=2.2, stroke_linecap="round")
        c.path(f"M{num(x)} {num(y + 1.5)} L{num(x + 4)} {num(y + 3.5)}", stroke=S.WHITE,
               stroke_width=1.8, stroke_linecap="round")
        c.circle(x, y + 1.5, 1.4, fill=S.WHITE)


def trophy(c: Canvas, x: float, y: float) -> None:
    gold = looks.body_fill(c, S.GOLD, 0.35, 0.25)
    with c.group(filter=icon_shadow(c)):
        c.path(f"M{num(x - 7.5)} {num(y - 7)} h-3.2 q0 6.5 5.2 7.2 M{num(x + 7.5)} "
               f"{num(y - 7)} h3.2 q0 6.5 -5.2 7.2", fill="none", stroke=S.GOLD,
               stroke_width=2, stroke_linecap="round")
        c.path(f"M{num(x - 8)} {num(y - 10)} H{num(x + 8)} V{num(y - 4)} "
               f"Q{num(x + 8)} {num(y + 3.5)} {num(x)} {num(y + 3.5)} "
               f"Q{num(x - 8)} {num(y + 3.5)} {num(x - 8)} {num(y - 4)}Z", fill=gold,
               stroke=S.INK, stroke_width=1)
        c.rect(x - 1.6, y + 3, 3.2, 4, fill=S.GOLD, stroke=S.INK, stroke_width=0.8)
        c.rect(x - 6, y + 7, 12, 3.6, rx=1, fill=gold, stroke=S.INK, stroke_width=1)
        c.path(f"M{num(x - 4.5)} {num(y - 8)} V{num(y - 3.5)}", stroke=S.WHITE,
               stroke_width=1.6, stroke_linecap="round", opacity=0.7)


def chequered_flag(c: Canvas, x: float, y: float) -> None:
    with c.group(filter=icon_shadow(c)):
        c.path(f"M{num(x - 8)} {num(y + 11)} V{num(y - 11)}", stroke=S.WHITE,
               stroke_width=2.5, stroke_linecap="round")
        fx, fy, cell = x - 6.5, y - 10.5, 3.6
        wave = f"M{num(fx)} {num(fy)} q4.5 -2 9 0 t9 0 v13 q-4.5 -2 -9 0 t-9 0Z"
        cid = c.uid("clip")
        c.defs(f'<clipPath id="{cid}"><path d="{wave}"/></clipPath>')
        c.path(wave, fill=S.WHITE)
        with c.group(clip_path=f"url(#{cid})"):
            for i in range(5):
                for j in range(5):
                    if (i + j) % 2:
                        c.rect(fx + i * cell, fy - 2 + j * cell + (1 if i in (1, 2) else 0),
                               cell, cell, fill=S.INK)
        c.path(wave, fill="none", stroke=S.INK, stroke_width=0.8)


def podium(c: Canvas, x: float, y: float) -> None:
    with c.group(filter=icon_shadow(c)):
        for bx, top, col in ((x - 11, y - 1, S.SILVER), (x - 3.5, y - 7, S.GOLD),
                             (x + 4, y + 2, S.BRONZE)):
            c.rect(bx, top, 7.5, y + 10 - top, rx=1, fill=looks.body_fill(c, col, 0.3, 0.25),
                   stroke=S.INK, stroke_width=1)
        c.path(f"M{num(x)} {num(y - 15)} l1.6 3.2 3.5 0.5 -2.5 2.4 0.6 3.5 -3.2 -1.7 "
               f"-3.2 1.7 0.6 -3.5 -2.5 -2.4 3.5 -0.5Z", fill=S.AMBER_LIGHT, stroke=S.INK,
               stroke_width=0.8, stroke_linejoin="round")


def panel_top(c: Canvas, _: int) -> None:
    w, h = PANEL_TOP
    corner_panel(c, -30, -30, w - 8 + 30, h - 8 + 30, "bottom")
    for y in (ROWS_TOP[0] + ROWS_TOP[1]) / 2, (ROWS_TOP[1] + ROWS_TOP[2]) / 2:
        c.rect(10, y - 0.5, w - 30, 1, fill=S.SLATE_500, opacity=0.8)
    stopwatch(c, ICON_X, ROWS_TOP[0])
    trophy(c, ICON_X, ROWS_TOP[1])
    chequered_flag(c, ICON_X, ROWS_TOP[2])


def panel_bottom(c: Canvas, _: int) -> None:
    w, h = PANEL_BOTTOM
    corner_panel(c, -30, 6, w - 8 + 30, h + 30, "top")
    podium(c, ICON_X, 28)


def minimap_back(c: Canvas, _: int) -> None:
    w, h = MINIMAP_BACK
    # the minimap itself covers x 8.4..258, y 0..150.4 of this frame
    dx, dy, sd, op = S.SHADOW["ui"]
    fill = c.linear([(0, S.NIGHT, 0.82), (1, S.SLATE_900, 0.9)])
    with c.group(filter=c.shadow(dx, dy, sd, op)):
        c.rect(3, -30, w + 30, h - 8 + 30 - 3 + 3, rx=S.RADIUS["panel"], fill=fill,
               stroke=S.INK, stroke_width=UI)
    c.rect(3 + UI, -30, w + 30, h - 8 + 30 - UI, rx=S.RADIUS["panel"] - UI, fill="none",
           stroke=S.WHITE, stroke_opacity=S.RIM_OPACITY, stroke_width=1)
    # a faint grid, like a map
    cid = c.uid("clip")
    c.defs(f'<clipPath id="{cid}"><rect x="5" y="-30" width="{w + 30}" height="{h - 8 + 28}" '
           f'rx="12"/></clipPath>')
    with c.group(clip_path=f"url(#{cid})"):
        for gx in range(20, w, 24):
            c.rect(gx, 0, 1, h, fill=S.WHITE, opacity=0.04)
        for gy in range(12, h, 24):
            c.rect(0, gy, w, 1, fill=S.WHITE, opacity=0.04)
        c.rect(0, h - 8 - 3 - 3, w, 3, fill=S.BLUE)


# ---------------------------------------------------------------------------------------------
# minimap dots: 0 the player's car, 1 a computer car, 2 a human on another device

DOT = (12, 12)


def minimap_dot(c: Canvas, frame: int) -> None:
    x, y = c.cx, c.cy
    if frame == 0:
        c.circle(x, y, 5.2, fill=S.WHITE, stroke=S.INK, stroke_width=1)
        c.circle(x, y, 3.4, fill=looks.dome_fill(c, S.BLUE))
    elif frame == 1:
        c.circle(x, y, 3.9, fill=looks.dome_fill(c, S.RED, 0.4, 0.2), stroke=S.INK,
                 stroke_width=1)
    else:
        c.circle(x, y, 4.8, fill=S.INK)
        c.circle(x, y, 4.1, fill=S.WHITE)
        c.circle(x, y, 2.9, fill=looks.dome_fill(c, S.AMBER))


# ---------------------------------------------------------------------------------------------
# name plate: three slices (left cap, middle, right cap) stretched to the name's width

PLATE = (10, 24)
PLATE_FILL = S.SLATE_900
PLATE_ALPHA = 0.72


def nameplate(c: Canvas, frame: int) -> None:
    w, h = PLATE
    r = 8
    # one long plate drawn through all three slices, shifted so each frame shows its part
    shift = {0: 0, 1: -w * 5, 2: -w * 10}[frame]
    total = w * 11
    with c.group(transform=f"translate({shift} 0)"):
        c.rect(0.5, 0.5, total - 1, h - 1, rx=r, fill=PLATE_FILL, fill_opacity=PLATE_ALPHA,
               stroke=S.INK, stroke_width=1, stroke_opacity=0.85)
        c.rect(1.5, 1.5, total - 3, h - 3, rx=r - 1, fill="none", stroke=S.WHITE,
               stroke_width=1, stroke_opacity=0.22)
        c.rect(2.5, 5, 3, h - 10, rx=1.5, fill=S.AMBER)


# ---------------------------------------------------------------------------------------------
# touch-control hints

HINT_LANE = (104, 104)           # origin (0, 104), drawn at (12, 420)
HINT_THROTTLE = (100, 480)       # origin (100, 480), drawn at (800, 480)
THROTTLE_ZONES = [               # (y of no throttle, y of full throttle) on the screen
    (200, 340),  # 0: "Accelerate Down", "Size Small"
    (125, 345),  # 1: "Accelerate Down", "Size Large"
    (460, 320),  # 2: "Accelerate Up", "Size Small"
    (450, 230),  # 3: "Accelerate Up", "Size Large"
]
HINT_ALPHA = 0.85


def hint_lane(c: Canvas, _: int) -> None:
    x, y, r = 52, 52, 44
    with c.group(opacity=HINT_ALPHA):
        dx, dy, sd, op = S.SHADOW["button"]
        with c.group(filter=c.shadow(dx, dy, sd, op)):
            c.circle(x, y, r, fill=S.SLATE_900, fill_opacity=0.7, stroke=S.INK,
                     stroke_width=UI)
        c.circle(x, y, r - 2.5, fill="none", stroke=S.BLUE_LIGHT, stroke_width=2,
                 opacity=0.8)
        # two slots, a car hopping over from the lower to the upper one
        for ly in (y - 12, y + 12):
            c.path(f"M{x - 30} {ly} H{x + 30}", stroke=S.SLATE_300, stroke_width=3,
                   stroke_linecap="round", stroke_dasharray="6 5", opacity=0.9)
        looks.line_icon(c, f"M{x - 26} {y + 12} C{x - 6} {y + 12} {x - 4} {y - 12} {x + 18} "
                           f"{y - 12}")
        looks.line_icon(c, f"M{x + 11} {y - 19} L{x + 19} {y - 12} L{x + 11} {y - 5}")
        # the tap: a ring with a dot
        c.circle(x - 22, y + 12, 6.5, fill=S.BLUE, stroke=S.WHITE, stroke_width=2)


def hint_throttle(c: Canvas, frame: int) -> None:
    none_y, full_y = THROTTLE_ZONES[frame]
    top, bottom = min(none_y, full_y), max(none_y, full_y)
    down = full_y > none_y
    x, bw = 50, 40
    rx = bw / 2
    h = bottom - top
    with c.group(opacity=HINT_ALPHA):
        dx, dy, sd, op = S.SHADOW["button"]
        with c.group(filter=c.shadow(dx, dy, sd, op)):
            c.rect(x - bw / 2, top - rx, bw, h + 2 * rx, rx=rx, fill=S.SLATE_900,
                   fill_opacity=0.7, stroke=S.INK, stroke_width=UI)
        # the fill grows from nothing (clear) to full throttle (bright green to amber)
        grad = c.linear([(0, S.GREEN, 0.0), (0.55, S.GREEN, 0.75), (1, S.AMBER, 0.95)],
                        x1=0, y1=0 if down else 1, x2=0, y2=1 if down else 0)
        c.rect(x - bw / 2 + 5, top - rx + 5, bw - 10, h + 2 * rx - 10, rx=rx - 5, fill=grad)
        c.rect(x - bw / 2 + 2.5, top - rx + 2.5, bw - 5, h + 2 * rx - 5, rx=rx - 2.5,
               fill="none", stroke=S.WHITE, stroke_opacity=0.25, stroke_width=1)
        # ticks at a quarter, half and three quarters
        for q in (0.25, 0.5, 0.75):
            ty = none_y + (full_y - none_y) * q
            c.rect(x - bw / 2 + 3, ty - 0.75, 7, 1.5, fill=S.WHITE, opacity=0.6)
            c.rect(x + bw / 2 - 10, ty - 0.75, 7, 1.5, fill=S.WHITE, opacity=0.6)
        # chevrons toward full throttle
        sgn = 1 if down else -1
        n = 3 if h < 180 else 4
        for k in range(n):
            cy = none_y + (full_y - none_y) * (k + 1) / (n + 1)
            looks.line_icon(c, f"M{x - 8} {num(cy - sgn * 4)} L{x} {num(cy + sgn * 4)} "
                               f"L{x + 8} {num(cy - sgn * 4)}",
                            width=3)
        # the full end: a round cap with a lightning bolt; the empty end: a small ring
        fy = full_y + sgn * 2
        c.circle(x, fy, 12, fill=looks.dome_fill(c, S.AMBER), stroke=S.INK, stroke_width=1.5)
        c.path(f"M{x + 1.5} {fy - 8} L{x - 4.5} {fy + 1} H{x - 0.5} L{x - 1.5} {fy + 8} "
               f"L{x + 4.5} {fy - 1} H{x + 0.5}Z", fill=S.WHITE, stroke=S.INK,
               stroke_width=0.8, stroke_linejoin="round")
        ny = none_y - sgn * 2
        c.circle(x, ny, 7, fill=S.SLATE_700, stroke=S.WHITE, stroke_width=2, opacity=0.9)


ASSETS = [
    Sprite("spr_startlights", LIGHTS, start_lights, frames=7, cols=7, origin=LIGHTS_ORIGIN,
           mask="none"),
    Sprite("spr_race_panel_top", PANEL_TOP, panel_top, origin=(0, 0), mask="none"),
    Sprite("spr_race_panel_bottom", PANEL_BOTTOM, panel_bottom, origin=(0, PANEL_BOTTOM[1]),
           mask="none"),
    Sprite("spr_race_minimap_back", MINIMAP_BACK, minimap_back, origin=(MINIMAP_BACK[0], 0),
           mask="none"),
    Sprite("spr_race_minimap_dot", DOT, minimap_dot, frames=3, cols=3, origin="centre",
           mask="none"),
    Sprite("spr_race_nameplate", PLATE, nameplate, frames=3, cols=3, origin=(0, 0),
           mask="none"),
    Sprite("spr_race_hint_lane", HINT_LANE, hint_lane, origin=(0, HINT_LANE[1]), mask="none"),
    Sprite("spr_race_hint_throttle", HINT_THROTTLE, hint_throttle, frames=4, cols=4,
           origin=(HINT_THROTTLE[0], HINT_THROTTLE[1]), mask="none"),
]
