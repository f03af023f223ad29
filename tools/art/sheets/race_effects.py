"""Race effects: the spark burst behind a car and the rail-spark particle"""

from __future__ import annotations

import math

from svgkit import Canvas, Sprite, num
import style as S

ORDER = 71

# The spark picture (obj_spark) is drawn at its car's position and angle, so its origin is the
# car's centre and its sparks fly backwards (toward -x) from just under the car's tail. Its eight
# frames are eight different bursts; the game picks one at random and draws it at opacity 0.6.
# The rail-spark particle is white (the particle type tints it white, yellow, then black).

SPARK = (96, 48)
SPARK_ORIGIN = (64, 24)
TAIL_X = SPARK_ORIGIN[0] - 19   # where the sparks come from: under the rear of the car

HOT = "#FFFBE8"
YELLOW = "#FFD861"
ORANGE = "#FF9A2E"
EMBER = "#FF5A1F"


def spark_burst(c: Canvas, frame: int) -> None:
    x0, y0 = TAIL_X, SPARK_ORIGIN[1]
    rng = c.rng
    # the hot spot where the braid rubs the track
    with c.group(filter=c.blur(2.6)):
        c.ellipse(x0 - 1, y0, 6, 4.5, fill=ORANGE, opacity=0.85)
    with c.group(filter=c.blur(1.0)):
        c.ellipse(x0 - 1, y0, 3.2, 2.2, fill=HOT)
    n = 9 + frame % 4
    for i in range(n):
        # a cone opening backwards, most sparks near its axis
        spread = math.radians(38)
        a = math.pi + (rng.random() * 2 - 1) * spread * (0.35 + 0.65 * rng.random())
        length = 12 + rng.random() * 30
        start = 2 + rng.random() * 6
        sx, sy = x0 + math.cos(a) * start, y0 + math.sin(a) * start
        ex, ey = x0 + math.cos(a) * (start + length), y0 + math.sin(a) * (start + length)
        # a slight droop, as if the sparks were thrown and fall
        bend = (rng.random() - 0.5) * 6
        mx, my = (sx + ex) / 2 - math.sin(a) * bend, (sy + ey) / 2 + math.cos(a) * bend
        g = c.linear([(0, HOT), (0.35, YELLOW), (0.75, ORANGE, 0.85), (1, EMBER, 0)],
                     x1=sx, y1=sy, x2=ex, y2=ey, user_space=True)
        width = 0.9 + rng.random() * 1.1
        c.path(f"M{num(sx)} {num(sy)} Q{num(mx)} {num(my)} {num(ex)} {num(ey)}", fill="none",
               stroke=g, stroke_width=width, stroke_linecap="round")
    # embers: bright dots flung a little further
    for _ in range(6):
        a = math.pi + (rng.random() * 2 - 1) * math.radians(45)
        d = 14 + rng.random() * 34
        x, y = x0 + math.cos(a) * d, y0 + math.sin(a) * d
        c.circle(x, y, 0.7 + rng.random() * 0.7, fill=YELLOW if rng.random() < 0.6 else ORANGE)


PARTICLE = (12, 12)


def spark_particle(c: Canvas, _: int) -> None:
    # a short streak along x with a soft halo; white, so the particle type can tint it
    with c.group(filter=c.blur(1.2)):
        c.ellipse(6, 6, 5, 2.2, fill=S.WHITE, opacity=0.55)
    c.path("M1.5 6 Q6 4.6 10.5 6 Q6 7.4 1.5 6Z", fill=S.WHITE)
    c.circle(6.5, 6, 1.2, fill=S.WHITE)


ASSETS = [
    Sprite("spr_race_spark", SPARK, spark_burst, frames=8, cols=4, origin=SPARK_ORIGIN,
           mask="none"),
    Sprite("spr_race_spark_particle", PARTICLE, spark_particle, origin="centre", mask="none",
           tintable=True),
]
