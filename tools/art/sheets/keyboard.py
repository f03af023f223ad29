"""On-screen keyboard: its tray, the key caps (up and pressed), the hint bubble and the icons of delete, Enter and shift"""

from __future__ import annotations

from svgkit import Canvas, Sprite
import looks
import style as S

ORDER = 54

# Every key picture is stretched over its key's rectangle (74 x 54, 104 x 54, 304 x 54 at full
# width), so each is drawn at that size with the cap a little inside the frame: the gaps between
# keys and the cap's shadow lie inside the rectangle.
CHAR = (74, 54)
WIDE = (104, 54)
SPACE = (304, 54)
HINT = (94, 84)
INSET = 2.5


def cap(c: Canvas, frame: int, colour: str, pressed_colour: str) -> None:
    w, h = c.width, c.height
    pressed = frame == 1
    looks.button(c, INSET, INSET, w - 2 * INSET, h - 2 * INSET - 2,
                 colour=pressed_colour if pressed else colour, pressed=pressed,
                 radius=S.RADIUS["key"])


def char_key(c: Canvas, frame: int) -> None:
    cap(c, frame, S.SLATE_100, S.BLUE_LIGHT)


def action_key(c: Canvas, frame: int) -> None:
    # Shift, delete and the symbol key: dark caps that carry white icons and labels; frame 1 is
    # pressed (or shift lit).
    cap(c, frame, S.SLATE_500, S.BLUE)


def enter_key(c: Canvas, frame: int) -> None:
    cap(c, frame, S.BLUE, S.BLUE_DARK)


def tray(c: Canvas, _: int) -> None:
    w, h = c.width, c.height
    c.rect(0, 0, w, h, fill=c.linear([(0, S.SLATE_700), (1, S.NIGHT)]))
    c.rect(0, 0, w, 2, fill=S.BLUE_LIGHT, opacity=0.55)
    c.rect(0, 2, w, 10, fill=c.linear([(0, S.WHITE, 0.10), (1, S.WHITE, 0)]))


def hint(c: Canvas, _: int) -> None:
    # A bubble above a held key with a stem down to the key's top edge.
    w, h = HINT
    body_h = 58
    d = (f"M12 3 H{w - 12} Q{w - 3} 3 {w - 3} 12 V{body_h - 9} Q{w - 3} {body_h} {w - 12} "
         f"{body_h} H{w - 26} L{w - 30} {h - 1} H30 L26 {body_h} H12 Q3 {body_h} 3 {body_h - 9} "
         f"V12 Q3 3 12 3 Z")
    with c.group(filter=c.shadow(*S.SHADOW["button"])):
        c.path(d, fill=looks.body_fill(c, S.SLATE_100, 0.2, 0.12), stroke=S.INK,
               stroke_width=S.OUTLINE["ui"], stroke_linejoin="round")
    looks.gloss(c, 3, 3, w - 6, body_h - 3, 9, opacity=0.5)


def icon_on_key(c: Canvas, d: str, fill: bool = False) -> None:
    with c.group(transform=f"translate({c.cx} {c.cy - 1})"):
        if fill:
            with c.group(filter=c.shadow(*S.SHADOW["icon"])):
                c.path(d, fill=S.WHITE)
        else:
            looks.line_icon(c, d, colour=S.WHITE)


def delete_icon(c: Canvas, _: int) -> None:
    icon_on_key(c, "M-18 0 L-8 -11 H17 V11 H-8 Z")
    icon_on_key(c, "M-1 -5 L9 5 M9 -5 L-1 5")


def newline_icon(c: Canvas, _: int) -> None:
    icon_on_key(c, "M15 -11 V3 H-13")
    icon_on_key(c, "M-6 -4 L-13 3 L-6 10")


def capslock_icon(c: Canvas, frame: int) -> None:
    d = "M0 -13 L13 1 H6 V12 H-6 V1 H-13 Z"
    if frame == 1:
        icon_on_key(c, d, fill=True)
    else:
        icon_on_key(c, d)


ASSETS = [
    Sprite("spr_keyboard", (800, 240), tray, origin=(0, 0), mask="none"),
    Sprite("spr_key", CHAR, char_key, frames=2, origin=(0, 0), mask="none"),
    Sprite("spr_key_action", WIDE, action_key, frames=2, origin=(0, 0), mask="none"),
    Sprite("spr_key_enter", WIDE, enter_key, frames=2, origin=(0, 0), mask="none"),
    Sprite("spr_key_space", SPACE, char_key, frames=2, cols=1, origin=(0, 0), mask="none"),
    Sprite("spr_hint", HINT, hint, origin=(0, 0), mask="none"),
    Sprite("spr_delete_icon", WIDE, delete_icon, origin=(0, 0), mask="none"),
    Sprite("spr_newline_icon", WIDE, newline_icon, origin=(0, 0), mask="none"),
    Sprite("spr_capslock_icon", WIDE, capslock_icon, frames=2, origin=(0, 0), mask="none"),
]
