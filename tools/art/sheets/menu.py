"""Menu screens: backdrop, row buttons and their icons, arrows, the money box and coin, the rating badge, medals, difficulty coins, the drifting decorations and the name panel"""

from __future__ import annotations

import math

from svgkit import Canvas, Sprite, darken, lighten, mix, num
import looks
import style as S

ORDER = 52

# The rows of the main menu, the options and the cup screens are 460 x 60 rectangles drawn as an
# icon box (100 wide) and a label box (350 wide) 10 px apart. Each picture's frame is its
# rectangle exactly, with room to the right and below for the baked shadow; origin (0, 0).
PAD_R, PAD_B = 6, 8
ICONBOX = (100, 60)
LABELBOX = (350, 60)
BIGBUTTON = (309, 60)
ICON = 56
ARROW = 60

# Looks of the boxes, by frame: normal, highlighted, disabled (and, for label boxes, danger and
# setting). A disabled box is as solid as the others (nothing drifting behind it shows through),
# only flat and grey.
BOX_COLOURS = [S.BLUE, S.AMBER, S.SLATE_500, S.RED, S.BLUE_DARK]
DISABLED = 2
SETTING = 4


def box(c: Canvas, w: float, h: float, colour: str, disabled: bool = False) -> None:
    """A glossy button whose outer edge is the frame's (w x h) rectangle."""
    if disabled:
        looks.muted_button(c, 1, 1, w - 2, h - 1)
    else:
        looks.button(c, 1, 1, w - 2, h - 1, colour=colour)


def iconbox(c: Canvas, frame: int) -> None:
    w, h = ICONBOX
    colour = [S.BLUE_DARK, S.AMBER_DARK, S.SLATE_500][frame]
    box(c, w, h, colour, disabled=frame == DISABLED)
    # A soft well behind the icon.
    c.circle(w / 2, h / 2, 22, fill=S.INK, opacity=0.14 if frame == DISABLED else 0.22)


def labelbox(c: Canvas, frame: int) -> None:
    w, h = LABELBOX
    if frame == SETTING:
        # A setting that a tap changes on the spot: a deeper, quieter face than the buttons that
        # lead to a screen, no chevron, and at the right end the recess the game puts the
        # setting's switch in (spr_menu_mark).
        looks.button(c, 1, 1, w - 2, h - 1, colour=mix(S.BLUE_DARK, S.SLATE_700, 0.35))
        c.rect(2.5, 2.5, w - 5, h - 6, rx=S.RADIUS["button"] - 1.5, fill="none",
               stroke=S.BLUE_LIGHT, stroke_width=1, stroke_opacity=0.35)
        c.rect(w - 2 - SWITCH_INSET - SWITCH[0] / 2 - 4, h / 2 - SWITCH[1] / 2 - 4,
               SWITCH[0] + 8, SWITCH[1] + 8, rx=SWITCH[1] / 2 + 4, fill=S.INK, opacity=0.28)
        return
    box(c, w, h, BOX_COLOURS[frame], disabled=frame == DISABLED)
    # A faint chevron at the right end says "this leads on".
    if frame != DISABLED:
        looks.line_icon(c, f"M{w - 28} {h / 2 - 8} l8 8 l-8 8", colour=S.WHITE, width=2.5)


def bigbutton(c: Canvas, frame: int) -> None:
    w, h = BIGBUTTON
    colour = [S.GREEN, S.BLUE, S.SLATE_500][frame]
    box(c, w, h, colour, disabled=frame == DISABLED)


# ---- marks at the right end of a label box or a big button ------------------------------------
# 0 the lock of what is locked; 1, 2 a switch off and on; 3, 4 a switch between two choices (the
# first, the second); 5, 6, 7 a three-way switch at its low, middle and high place. The game
# centres a mark LOCK_INSET (the lock) or SWITCH_INSET (the switches) px left of the box's right
# edge (menu_draw.cpp keeps the same figures).

MARK = (56, 36)
SWITCH = (46, 26)
LOCK_INSET = 26
SWITCH_INSET = 36


def mark(c: Canvas, frame: int) -> None:
    cx, cy = c.cx, c.cy
    if frame == 0:
        looks.padlock(c, cx, cy - 1)
        return
    x, y = cx - SWITCH[0] / 2, cy - SWITCH[1] / 2
    if frame in (1, 2):
        on = frame == 2
        looks.switch(c, x, y, *SWITCH, knob=1 if on else 0,
                     track=S.GREEN if on else S.SLATE_500, mark="on" if on else "off")
    elif frame in (3, 4):
        looks.switch(c, x, y, *SWITCH, knob=frame - 3, track=S.BLUE)
    else:
        looks.switch(c, x, y, *SWITCH, knob=(frame - 5) / 2, track=S.BLUE, stops=3)


# ---- line icons: drawn about the centre of a 56 x 56 frame, inside about +-20 px ---------------

W = S.WHITE


def icon_path(c: Canvas, d: str, width: float = S.OUTLINE["icon"]) -> None:
    looks.line_icon(c, d, colour=W, width=width)


def filled(c: Canvas, d: str, opacity: float = 1.0) -> None:
    with c.group(filter=c.shadow(*S.SHADOW["icon"])):
        c.path(d, fill=W, opacity=opacity)


def person(c: Canvas, x: float, y: float, s: float = 1.0) -> None:
    c.circle(x, y - 9 * s, 6 * s, fill="none", stroke=W, stroke_width=2.5)
    icon_path(c, f"M{x - 11 * s} {y + 13 * s} C{x - 11 * s} {y + 1 * s} {x + 11 * s} "
                 f"{y + 1 * s} {x + 11 * s} {y + 13 * s}")


def gear(c: Canvas) -> None:
    teeth, r_out, r_in = 8, 19, 14
    pts = []
    for k in range(teeth * 2):
        a0 = math.pi * k / teeth
        r = r_out if k % 2 == 0 else r_in
        for da in (-0.16, 0.16):
            a = a0 + da
            pts.append((r * math.cos(a), r * math.sin(a)))
    d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in pts) + " Z"
    icon_path(c, d, width=2.2)
    c.circle(0, 0, 6, fill="none", stroke=W, stroke_width=2.5)


def speaker(c: Canvas) -> None:
    filled(c, "M-18 -6 h8 l10 -9 v30 l-10 -9 h-8 Z")


def eye(c: Canvas) -> None:
    icon_path(c, "M-19 0 C-10 -13 10 -13 19 0 C10 13 -10 13 -19 0 Z")
    c.circle(0, 0, 5, fill=W)


def bars(c: Canvas, lit: int) -> None:
    for k in range(3):
        h = 12 + 8 * k
        x = -15 + 11 * k
        on = k < lit
        with c.group(filter=c.shadow(*S.SHADOW["icon"])):
            c.rect(x, 18 - h, 8, h, rx=2, fill=W if on else "none", stroke=W,
                   stroke_width=2, opacity=1 if on else 0.6)


def car_top(c: Canvas, kind: str) -> None:
    # A small car seen from above, nose to the right.
    if kind == "formula":
        filled(c, "M-20 -2 h6 v-3 h18 l14 3 v4 l-14 3 h-18 v-3 h-6 Z")
        for x in (-10, 10):
            c.rect(x - 4, -12, 8, 5, rx=1.5, fill=W)
            c.rect(x - 4, 7, 8, 5, rx=1.5, fill=W)
        c.rect(-22, -9, 4, 18, rx=1, fill=W)
        c.rect(17, -7, 3, 14, rx=1, fill=W)
        return
    length = 40 if kind == "stock" else 34
    half = length / 2
    with c.group(filter=c.shadow(*S.SHADOW["icon"])):
        for x in (-half + 8, half - 9):
            c.rect(x - 4, -13, 8, 26, rx=2, fill=W)
        c.rect(-half, -10, length, 20, rx=6, fill=W)
    # Windscreen toward the nose, rear window behind the roof.
    c.path(f"M{num(half - 12)} -8 L{num(half - 7)} -6 L{num(half - 7)} 6 L{num(half - 12)} 8 Z",
           fill=S.BLUE_DARK)
    c.rect(-half + 4, -6, 4, 12, rx=1.5, fill=S.BLUE_DARK)
    if kind == "stock":
        c.circle(-2, 0, 5, fill=S.BLUE_DARK)
        c.circle(-2, 0, 2.4, fill=W)


ICONS = [
    "single_player", "multiplayer", "track_editor", "options", "controls", "graphics",
    "sound_on", "sound_off", "reset", "accel_up", "accel_down", "show_controls",
    "hide_controls", "size_large", "size_small", "graphics_high", "graphics_med",
    "graphics_low", "blur_on", "blur_off", "cup", "flag", "shop", "resume", "rally", "stock",
    "formula", "lock",
]


def draw_icon(c: Canvas, name: str) -> None:
    if name == "single_player":
        # A steering wheel.
        c.circle(0, 0, 18, fill="none", stroke=W, stroke_width=3.2)
        c.circle(0, 2, 5, fill=W)
        icon_path(c, "M-17 -2 C-9 -6 9 -6 17 -2 M0 7 V17", width=3.2)
    elif name == "multiplayer":
        person(c, -7, 2, 0.9)
        person(c, 9, 4, 0.9)
    elif name == "track_editor":
        icon_path(c, "M-18 16 C-18 2 -4 -2 4 -10")
        icon_path(c, "M2 14 L16 0 L10 -6 L-4 8 Z")
        icon_path(c, "M12 -4 L17 -9 L11 -15 L6 -10")
    elif name == "options":
        gear(c)
    elif name == "controls":
        # A finger on a touch screen, with the ripple of the touch.
        icon_path(c, "M-4 18 L-4 -6 C-4 -11 4 -11 4 -6 L4 4 L12 5 C16 6 16 9 16 12 L14 18")
        c.circle(0, -8, 13, fill="none", stroke=W, stroke_width=2, opacity=0.55)
    elif name == "graphics":
        icon_path(c, "M-19 -14 H19 V10 H-19 Z")
        icon_path(c, "M-14 6 L-5 -4 L2 3 L7 -2 L14 6")
        icon_path(c, "M-6 17 H6")
    elif name == "sound_on":
        speaker(c)
        icon_path(c, "M5 -7 C9 -3 9 3 5 7")
        icon_path(c, "M10 -13 C17 -6 17 6 10 13")
    elif name == "sound_off":
        speaker(c)
        icon_path(c, "M6 -8 L19 5 M19 -8 L6 5", width=3)
    elif name == "reset":
        icon_path(c, "M15 -8 A17 17 0 1 0 17 4")
        filled(c, "M9 -15 L20 -14 L17 -3 Z")
    elif name == "accel_up":
        c.rect(-6, -19, 12, 38, rx=6, fill="none", stroke=W, stroke_width=2, opacity=0.55)
        filled(c, "M0 -16 L9 -4 H3 V12 H-3 V-4 H-9 Z")
    elif name == "accel_down":
        c.rect(-6, -19, 12, 38, rx=6, fill="none", stroke=W, stroke_width=2, opacity=0.55)
        filled(c, "M0 16 L9 4 H3 V-12 H-3 V4 H-9 Z")
    elif name == "show_controls":
        eye(c)
    elif name == "hide_controls":
        eye(c)
        icon_path(c, "M-18 16 L18 -16")
    elif name == "size_large":
        icon_path(c, "M-17 -17 H17 V17 H-17 Z")
        icon_path(c, "M-4 -10 H-10 V-4 M4 10 H10 V4")
    elif name == "size_small":
        icon_path(c, "M-9 -9 H9 V9 H-9 Z")
        icon_path(c, "M-18 -18 L-12 -12 M18 18 L12 12")
    elif name == "graphics_high":
        bars(c, 3)
    elif name == "graphics_med":
        bars(c, 2)
    elif name == "graphics_low":
        bars(c, 1)
    elif name == "blur_on":
        c.circle(8, 0, 9, fill=W)
        for y, x0 in ((-7, -19), (0, -21), (7, -19)):
            icon_path(c, f"M{x0} {y} H-5")
    elif name == "blur_off":
        c.circle(2, 0, 10, fill=W)
        icon_path(c, "M-18 16 L18 -16")
    elif name == "cup":
        icon_path(c, "M-11 -16 H11 V-4 C11 6 -11 6 -11 -4 Z")
        icon_path(c, "M-11 -12 C-19 -12 -19 -2 -10 0 M11 -12 C19 -12 19 -2 10 0")
        icon_path(c, "M0 4 V11 M-8 17 H8 M-5 11 H5")
    elif name == "flag":
        icon_path(c, "M-15 19 V-18")
        for row in range(3):
            for col in range(4):
                if (row + col) % 2 == 0:
                    c.rect(-13 + col * 7, -17 + row * 7, 7, 7, fill=W)
        icon_path(c, "M-13 -17 H15 V4 H-13", width=2)
    elif name == "shop":
        icon_path(c, "M-20 -14 H-14 L-9 8 H13 L17 -7 H-12")
        c.circle(-6, 15, 3, fill=W)
        c.circle(10, 15, 3, fill=W)
    elif name == "resume":
        c.circle(0, 0, 18, fill="none", stroke=W, stroke_width=2.5)
        filled(c, "M-5 -9 L10 0 L-5 9 Z")
    elif name in ("rally", "stock", "formula"):
        car_top(c, name)
    elif name == "lock":
        icon_path(c, "M-8 -3 V-9 C-8 -19 8 -19 8 -9 V-3")
        filled(c, "M-13 -3 H13 V17 H-13 Z")
        c.circle(0, 6, 3, fill=S.INK)
        c.rect(-1.2, 6, 2.4, 6, fill=S.INK)
    else:
        raise ValueError(name)


def icon(c: Canvas, frame: int) -> None:
    with c.group(transform=f"translate({num(c.cx)} {num(c.cy)})"):
        draw_icon(c, ICONS[frame])


# ---- arrows, the money box and the coin ----------------------------------------------------------

def arrow(c: Canvas, frame: int) -> None:
    # A round glossy button with a white chevron; frames point left, right, up, down.
    r = ARROW / 2 - 3
    cx, cy = ARROW / 2, ARROW / 2
    with c.group(filter=c.shadow(*S.SHADOW["button"])):
        c.circle(cx, cy, r, fill=looks.dome_fill(c, S.BLUE, 0.35, 0.3), stroke=S.INK,
                 stroke_width=S.OUTLINE["ui"])
    c.ellipse(cx - 3, cy - r * 0.45, r * 0.62, r * 0.34,
              fill=c.linear([(0, S.WHITE, 0.5), (1, S.WHITE, 0)]))
    angle = {0: 180, 1: 0, 2: -90, 3: 90}[frame]
    with c.group(transform=f"translate({num(cx)} {num(cy)}) rotate({angle})"):
        looks.line_icon(c, "M-4 -10 L6 0 L-4 10", colour=S.WHITE, width=4.5)


MONEYBOX = (150, 40)


def moneybox(c: Canvas, _: int) -> None:
    w, h = MONEYBOX
    with c.group(filter=c.shadow(*S.SHADOW["button"])):
        c.rect(1, 1, w - 2, h - 2, rx=h / 2 - 1,
               fill=c.linear([(0, S.SLATE_700), (1, S.SLATE_900)]), stroke=S.INK,
               stroke_width=S.OUTLINE["ui"])
    c.rect(3, 3, w - 6, h - 6, rx=h / 2 - 3, fill="none", stroke=S.AMBER, stroke_width=1,
           opacity=0.45)


COIN = 28


def coin_face(c: Canvas, cx: float, cy: float, rx: float, r: float) -> None:
    edge = darken(S.AMBER_DARK, 0.25)
    c.ellipse(cx, cy, rx, r, fill=c.linear([(0, S.AMBER_LIGHT), (0.55, S.AMBER),
                                            (1, S.AMBER_DARK)], x1=0, y1=0, x2=0.7, y2=1),
              stroke=edge, stroke_width=1.5)
    if rx > 4:
        c.ellipse(cx, cy, rx * 0.68, r * 0.68, fill="none", stroke=edge, stroke_width=1.2,
                  opacity=0.7)
        # The rim's shine up-left.
        c.path(f"M{num(cx - rx * 0.55)} {num(cy - r * 0.35)} A{num(rx * 0.7)} {num(r * 0.7)} "
               f"0 0 1 {num(cx - rx * 0.05)} {num(cy - r * 0.68)}", stroke=S.WHITE,
               stroke_width=1.6, fill="none", opacity=0.8, stroke_linecap="round")


def coin(c: Canvas, frame: int) -> None:
    # Frame 0 at rest; 1 to 7 a spin about the vertical axis.
    r = COIN / 2 - 2
    rx = max(2.0, r * abs(math.cos(math.pi * frame / 8)))
    coin_face(c, c.cx, c.cy, rx, r)


# ---- the rating badge -----------------------------------------------------------------------------

def star_path(cx: float, cy: float, r_out: float, r_in: float, points: int = 5) -> str:
    pts = []
    for k in range(points * 2):
        a = -math.pi / 2 + math.pi * k / points
        r = r_out if k % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(f"{num(x)} {num(y)}" for x, y in pts) + " Z"


RATEME = 124


def rateme(c: Canvas, _: int) -> None:
    cx, cy, r = c.cx, c.cy - 4, 48
    # Two ribbon tails below the badge.
    for sx in (-1, 1):
        c.path(f"M{num(cx + sx * 10)} {num(cy + 30)} L{num(cx + sx * 30)} {num(cy + 58)} "
               f"L{num(cx + sx * 19)} {num(cy + 55)} L{num(cx + sx * 13)} {num(cy + 64)} "
               f"L{num(cx - sx * 2)} {num(cy + 34)} Z",
               fill=looks.body_fill(c, S.RED), stroke=S.INK, stroke_width=1.5)
    with c.group(filter=c.shadow(*S.SHADOW["ui"])):
        c.circle(cx, cy, r, fill=looks.dome_fill(c, S.BLUE, 0.35, 0.35), stroke=S.INK,
                 stroke_width=S.OUTLINE["ui"])
    c.circle(cx, cy, r - 5, fill="none", stroke=S.WHITE, stroke_width=2, opacity=0.7)
    c.ellipse(cx - 6, cy - r * 0.5, r * 0.65, r * 0.3,
              fill=c.linear([(0, S.WHITE, 0.45), (1, S.WHITE, 0)]))
    with c.group(filter=c.shadow(1, 2, 1.5, 0.45)):
        c.path(star_path(cx, cy - 6, 25, 11), fill=looks.body_fill(c, S.GOLD, 0.35, 0.2),
               stroke=S.INK, stroke_width=1.5, stroke_linejoin="round")
    for k in range(5):
        x = cx + (k - 2) * 12
        y = cy + 26 - (2 - abs(k - 2)) * 2
        c.path(star_path(x, y, 5.5, 2.5), fill=S.AMBER_LIGHT, stroke=S.INK, stroke_width=0.8)


# ---- medals and difficulty coins (cup screens) ----------------------------------------------------

MEDAL = 56


def medal(c: Canvas, frame: int) -> None:
    colour = [S.GOLD, S.SILVER, S.BRONZE][frame]
    cx, cy = c.cx, c.cy + 4
    for sx in (-1, 1):
        c.path(f"M{num(cx + sx * 4)} {num(cy - 10)} L{num(cx + sx * 14)} {num(cy - 26)} "
               f"L{num(cx + sx * 4)} {num(cy - 26)} L{num(cx - sx * 5)} {num(cy - 12)} Z",
               fill=looks.body_fill(c, S.BLUE if sx < 0 else S.RED), stroke=S.INK,
               stroke_width=1.2)
    with c.group(filter=c.shadow(*S.SHADOW["button"])):
        c.circle(cx, cy, 19, fill=looks.dome_fill(c, colour, 0.4, 0.3), stroke=S.INK,
                 stroke_width=1.5)
    c.circle(cx, cy, 14, fill="none", stroke=darken(colour, 0.35), stroke_width=1.5)
    c.path(star_path(cx, cy, 8, 3.6), fill=lighten(colour, 0.35), stroke=darken(colour, 0.4),
           stroke_width=1)


DIFFCOIN = 28
# Frame = the difficulty rounded down: Pro, Hard, Medium, Easy, Very Easy.
DIFF_COLOURS = ["#37474F", S.RED, S.AMBER, S.GREEN, S.BLUE]


def difficulty_coin(c: Canvas, frame: int) -> None:
    colour = DIFF_COLOURS[frame]
    c.circle(c.cx, c.cy, 12, fill=looks.dome_fill(c, colour, 0.4, 0.3), stroke=S.INK,
             stroke_width=1.5)
    c.circle(c.cx, c.cy, 9, fill="none", stroke=S.WHITE, stroke_width=1, opacity=0.6)
    # Pips: one for Very Easy, five for Pro.
    pips = 5 - frame
    for k in range(pips):
        a = -math.pi / 2 + 2 * math.pi * k / pips
        r = 0 if pips == 1 else 4.8
        c.circle(c.cx + r * math.cos(a), c.cy + r * math.sin(a), 1.9, fill=S.WHITE)


# ---- the drifting decorations -----------------------------------------------------------------------

KUBE = 48


def kube(c: Canvas, frame: int) -> None:
    # A glassy rounded tile; the rare second frame is amber. They drift behind the menus, so they
    # stay faint.
    base = S.AMBER if frame == 1 else S.BLUE_LIGHT
    with c.group(opacity=0.30 if frame == 0 else 0.45):
        c.rect(6, 6, KUBE - 12, KUBE - 12, rx=8, fill=looks.body_fill(c, base, 0.3, 0.4),
               stroke=lighten(base, 0.4), stroke_width=1.5)
        c.rect(12, 12, KUBE - 24, KUBE - 24, rx=5, fill="none", stroke=S.WHITE,
               stroke_width=1.2, opacity=0.7)
        looks.gloss(c, 6, 6, KUBE - 12, KUBE - 12, 8, opacity=0.5)


PIL = (64, 40)


def pil(c: Canvas, _: int) -> None:
    # A chevron pointing left, the way the decorations drift.
    w, h = PIL
    with c.group(opacity=0.28):
        c.path(f"M{w - 8} 4 L{w / 2 - 2} {h / 2} L{w - 8} {h - 4} L{w - 22} {h - 4} "
               f"L{w / 2 - 16} {h / 2} L{w - 22} 4 Z",
               fill=c.linear([(0, S.BLUE_LIGHT), (1, S.BLUE)]), stroke=S.WHITE, stroke_width=1.2)
        c.path(f"M{w / 2 - 6} 4 L8 {h / 2} L{w / 2 - 6} {h - 4} L{w / 2 - 20} {h - 4} "
               f"L-4 {h / 2} L{w / 2 - 20} 4 Z",
               fill=c.linear([(0, S.BLUE_LIGHT), (1, S.BLUE)]), stroke=S.WHITE, stroke_width=1.2,
               opacity=0.7)


# ---- the backdrop and the name panel ----------------------------------------------------------------

def backdrop(c: Canvas, _: int) -> None:
    w, h = c.width, c.height
    c.rect(0, 0, w, h, fill=c.linear([(0, S.SLATE_700), (0.55, S.SLATE_900), (1, S.NIGHT)]))
    # A soft light from the top left.
    c.rect(0, 0, w, h, fill=c.radial([(0, S.BLUE, 0.30), (1, S.BLUE, 0)], cx=0.18, cy=0.05,
                                      r=0.75))
    # Faint sweeping lanes of a slot track across the lower half, two slots each.
    for k, (y0, bend) in enumerate(((420, 140), (470, 170), (520, 200))):
        d = f"M-40 {y0} C{w * 0.3} {y0 - bend} {w * 0.6} {y0 - bend * 1.6} {w + 40} {y0 - bend * 2.2}"
        c.path(d, fill="none", stroke=S.ASPHALT, stroke_width=46, opacity=0.25)
        for off in (-8, 8):
            c.path(d, fill="none", stroke=S.SLOT, stroke_width=2.5, opacity=0.35,
                   transform=f"translate(0 {off})")
        c.path(d, fill="none", stroke=S.LANE_LINE, stroke_width=1, opacity=0.08,
               transform="translate(0 -23)")
    # A vignette keeps the edges quiet.
    c.rect(0, 0, w, h, fill=c.radial([(0.55, S.NIGHT, 0), (1, S.NIGHT, 0.65)], cx=0.5, cy=0.45,
                                      r=0.75))


NAMEPANEL = (580, 84)


def namepanel(c: Canvas, _: int) -> None:
    w, h = NAMEPANEL
    looks.panel(c, 4, 4, w - 10, h - 12, accent=S.BLUE)
    # The text field the name is typed into.
    c.rect(130, 16, 425, h - 36, rx=S.RADIUS["box"], fill=S.NIGHT, stroke=S.BLUE_LIGHT,
           stroke_width=1.5, opacity=0.9)


LOGO = (330, 56)
GAME_NAME = "Slot Racers"  # as the window's title and the README have it


def logo(c: Canvas, _: int) -> None:
    # The game's wordmark over the main menu: a chequered flag tab and the name in white.
    w, h = LOGO
    with c.group(filter=c.shadow(*S.SHADOW["ui"])):
        c.path(f"M18 6 H{w - 8} L{w - 22} {h - 8} H4 Z",
               fill=looks.body_fill(c, S.RED, 0.25, 0.3), stroke=S.INK,
               stroke_width=S.OUTLINE["ui"], stroke_linejoin="round")
    c.path(f"M20 9 H{w - 12} L{w - 16} 20 H16 Z", fill=S.WHITE, opacity=0.22)
    for row in range(4):
        for col in range(3):
            if (row + col) % 2 == 0:
                c.rect(26 + col * 9 - row * 2.5, 12 + row * 9, 9, 9, fill=S.WHITE, opacity=0.95)
    c.raw(f'<text x="{num(w / 2 + 22)}" y="{num(h / 2 + 11)}" text-anchor="middle" '
          f'font-family="DejaVu Sans" font-weight="bold" font-style="italic" font-size="32" '
          f'fill="{S.WHITE}" stroke="{S.INK}" stroke-width="1" letter-spacing="1.5">{GAME_NAME}'
          f'</text>')


# ---- the placeholder beside "No Tracks" --------------------------------------------------------------

def no_tracks(c: Canvas, _: int) -> None:
    # Drawn over the preview placeholder: an empty folder, dashed.
    w, h = c.width, c.height
    cx, cy = w / 2, h / 2
    c.path(f"M{num(cx - 46)} {num(cy - 26)} h28 l8 9 h56 v45 h-92 Z", fill=S.NIGHT,
           fill_opacity=0.55, stroke=S.WHITE, stroke_width=3.5, stroke_dasharray="8 7",
           stroke_linejoin="round", opacity=0.75)
    c.path(f"M{num(cx - 12)} {num(cy + 6)} h24 M{num(cx)} {num(cy - 6)} v24", stroke=S.WHITE,
           stroke_width=3.5, stroke_linecap="round", opacity=0.75)


ASSETS = [
    Sprite("spr_menu_back", (800, 480), backdrop, origin=(0, 0), mask="none"),
    Sprite("spr_menu_iconbox", (ICONBOX[0] + PAD_R, ICONBOX[1] + PAD_B), iconbox, frames=3,
           origin=(0, 0), mask="none"),
    Sprite("spr_menu_button", (LABELBOX[0] + PAD_R, LABELBOX[1] + PAD_B), labelbox, frames=5,
           cols=1, origin=(0, 0), mask="none"),
    Sprite("spr_menu_mark", MARK, mark, frames=8, cols=4, origin="centre", mask="none"),
    Sprite("spr_menu_bigbutton", (BIGBUTTON[0] + PAD_R, BIGBUTTON[1] + PAD_B), bigbutton,
           frames=3, cols=1, origin=(0, 0), mask="none"),
    Sprite("spr_menu_icon", (ICON, ICON), icon, frames=len(ICONS), cols=7, origin="centre",
           mask="none"),
    Sprite("spr_menu_arrow", (ARROW + PAD_R, ARROW + PAD_B), arrow, frames=4,
           origin=(ARROW / 2, ARROW / 2), mask="none"),
    Sprite("spr_menu_moneybox", (MONEYBOX[0] + PAD_R, MONEYBOX[1] + PAD_B), moneybox,
           origin=(0, 0), mask="none"),
    Sprite("spr_coin", (COIN, COIN), coin, frames=8, origin="centre", mask="none"),
    Sprite("spr_rateme", (RATEME, RATEME + 16), rateme, origin=(RATEME / 2, RATEME / 2 + 4),
           mask="none"),
    Sprite("spr_medal", (MEDAL, MEDAL), medal, frames=3, origin="centre", mask="none"),
    Sprite("spr_difficulty_coin", (DIFFCOIN, DIFFCOIN), difficulty_coin, frames=5,
           origin="centre", mask="none"),
    Sprite("spr_meny_kuber", (KUBE, KUBE), kube, frames=2, origin="centre", mask="none"),
    Sprite("spr_meny_pil", PIL, pil, origin="centre", mask="none"),
    Sprite("spr_menu_namepanel", NAMEPANEL, namepanel, origin=(NAMEPANEL[0] / 2, NAMEPANEL[1] / 2 - 4),
           mask="none"),
    Sprite("spr_menu_logo", (LOGO[0] + PAD_R, LOGO[1] + PAD_B), logo, origin=(LOGO[0] / 2, 0),
           mask="none"),
    Sprite("NO_TRACKS_SPRITE", (250, 150), no_tracks, origin=(124.8, 75.2), mask="none"),
]
