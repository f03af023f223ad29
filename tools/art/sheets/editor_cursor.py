"""Editor cursor: the next-piece marker at the open end of the lane, its two turn-side buttons, and the corner marks of the scenery selection"""

from __future__ import annotations

from svgkit import Canvas, Sprite, num
import looks
import style as S

ORDER = 63

# All three are drawn at the open end (`this_x`, `this_y`) turned to the heading `dir`; at
# heading 0 the lane runs toward +x and its left side is up. The marker's origin is the open
# end on the lane's centre line; the side buttons stand 24 px ahead and 60 px to each side, just
# beyond the lane's edge, and have the same origin.
NEXTP = (52, 64)
NEXTP_ORIGIN = (2, 32)
SIDE = (48, 48)
SIDE_AHEAD, SIDE_OUT = 24, 60


def nextp(c: Canvas, _: int) -> None:
    ox, oy = NEXTP_ORIGIN
    # The ghost of the next piece: the lane's band, faint, with a dashed outline.
    c.rect(ox, oy - 30, 40, 60, rx=4, fill=S.WHITE, opacity=0.16)
    c.rect(ox + 0.75, oy - 29.25, 38.5, 58.5, rx=4, fill="none", stroke=S.WHITE, stroke_width=1.5,
           stroke_dasharray="5 3.5", opacity=0.8)
    # The open end itself: a bright bar across the lane, and the arrow of the heading.
    c.rect(ox, oy - 30, 3, 60, fill=S.AMBER, stroke=S.INK, stroke_width=0.8)
    arrow = (f"M{num(ox + 12)} {num(oy - 14)} L{num(ox + 34)} {num(oy)} L{num(ox + 12)} "
             f"{num(oy + 14)} L{num(ox + 17)} {num(oy)} Z")
    with c.group(filter=c.shadow(1, 2, 1.2, 0.45)):
        c.path(arrow, fill=looks.body_fill(c, S.AMBER, 0.3, 0.25), stroke=S.INK,
               stroke_width=1.5, stroke_linejoin="round")


def side_button(side: str):
    """Frame 0: the other side is chosen; frame 1: this side is the one the next turn takes."""
    def draw(c: Canvas, frame: int) -> None:
        cx, cy, r = c.cx, c.cy, 19
        colour = S.GREEN if frame else S.SLATE_500
        with c.group(filter=c.shadow(1, 2, 1.5, 0.45)):
            c.circle(cx, cy, r, fill=looks.dome_fill(c, colour, 0.35, 0.3), stroke=S.INK,
                     stroke_width=S.OUTLINE["ui"])
        c.circle(cx - 5, cy - 7, 8, fill=S.WHITE, opacity=0.22)
        # The turn it chooses: up the picture is left of the heading, down is right.
        s = -1 if side == "l" else 1
        d = (f"M{num(cx - 9)} {num(cy - s * 7)} H{num(cx - 1)} "
             f"A8 8 0 0 {1 if s > 0 else 0} {num(cx + 7)} {num(cy + s * 1)} V{num(cy + s * 7)}")
        looks.line_icon(c, d, colour=S.WHITE if frame else S.SLATE_100, width=3)
        tip_y = cy + s * 9
        c.path(f"M{num(cx + 2)} {num(tip_y - s * 4)} L{num(cx + 7)} {num(tip_y + s * 1.5)} "
               f"L{num(cx + 12)} {num(tip_y - s * 4)}", fill="none",
               stroke=S.WHITE if frame else S.SLATE_100, stroke_width=3, stroke_linecap="round",
               stroke_linejoin="round")
    return draw


def side_origin(side: str) -> tuple[float, float]:
    w, h = SIDE
    s = -1 if side == "l" else 1
    return w / 2 - SIDE_AHEAD, h / 2 - s * SIDE_OUT


# A corner mark of the selected object's box: its origin on the corner, its arms along +x and
# +y; the game turns it by 0, 90, 180 and 270 degrees for the four corners.
EDGE = (14, 14)


def edge(c: Canvas, _: int) -> None:
    d = "M1.5 12.5 V1.5 H12.5"
    c.path(d, fill="none", stroke=S.INK, stroke_width=4.5, stroke_linecap="round",
           stroke_linejoin="round")
    c.path(d, fill="none", stroke=S.AMBER_LIGHT, stroke_width=2.2, stroke_linecap="round",
           stroke_linejoin="round")


ASSETS = [
    Sprite("spr_editor_nextp", NEXTP, nextp, origin=NEXTP_ORIGIN, mask="none"),
    Sprite("spr_editor_nextl", SIDE, side_button("l"), frames=2, origin=side_origin("l"),
           mask="precise"),
    Sprite("spr_editor_nextr", SIDE, side_button("r"), frames=2, origin=side_origin("r"),
           mask="precise"),
    Sprite("spr_edge", EDGE, edge, origin=(1.5, 1.5), mask="none"),
]
