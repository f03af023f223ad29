"""Ground of the play room: the race looks and the editor looks (with the 64 px build grid) of grounds 0 to 3"""

from __future__ import annotations

from svgkit import Background, Canvas, darken, lighten, mix
import style as S

ORDER = 41

TILE = 256
GRID = 64

# ground 0..3: (base, light, dark, kind). The dust a crashed car raises matches these: green,
# olive, sand, grey.
GROUNDS = [
    (S.GRASS, S.GRASS_LIGHT, S.GRASS_DARK, "grass"),
    (mix(S.GRASS_DARK, S.SAND_DARK, 0.55), mix(S.GRASS_LIGHT, S.SAND, 0.6),
     darken(mix(S.GRASS_DARK, S.SAND_DARK, 0.5), 0.25), "dry"),
    (S.SAND, lighten(S.SAND, 0.35), S.SAND_DARK, "sand"),
    ("#85888D", "#9A9DA2", "#6E7176", "tarmac"),
]


def blotches(c: Canvas, colour: str, count: int, rmin: float, rmax: float, opacity: float,
             squash: float = 0.7) -> None:
    # Soft patches: each fades out toward its rim (a gradient rather than a blur, so the tile's
    # copies meet without a seam).
    soft = c.radial([(0, colour, 1), (0.6, colour, 0.6), (1, colour, 0)])
    for _ in range(count):
        x, y = c.rng.random() * TILE, c.rng.random() * TILE
        r = rmin + c.rng.random() * (rmax - rmin)
        c.ellipse(x, y, r, r * (squash + c.rng.random() * (1 - squash)), fill=soft,
                  opacity=opacity * (0.5 + c.rng.random() * 0.5))


def specks(c: Canvas, colour: str, count: int, size: float, opacity: float) -> None:
    d = []
    for _ in range(count):
        x, y = c.rng.random() * TILE, c.rng.random() * TILE
        s = size * (0.5 + c.rng.random())
        d.append(f"M{x:.2f} {y:.2f}h{s:.2f}v{s:.2f}h{-s:.2f}z")
    c.path("".join(d), fill=colour, opacity=opacity)


def blades(c: Canvas, colour: str, count: int, opacity: float) -> None:
    # Short strokes of grass leaning every which way.
    d = []
    for _ in range(count):
        x, y = c.rng.random() * TILE, c.rng.random() * TILE
        dx, dy = (c.rng.random() - 0.5) * 3, -1.5 - c.rng.random() * 2.5
        d.append(f"M{x:.2f} {y:.2f}l{dx:.2f} {dy:.2f}")
    c.path("".join(d), stroke=colour, stroke_width=0.8, stroke_linecap="round", fill="none",
           opacity=opacity)


def ground(index: int, grid: bool):
    base, light, dark, kind = GROUNDS[index]

    def draw(c: Canvas, _: int) -> None:
        c.rect(0, 0, TILE, TILE, fill=base)
        # The random scatter comes from the ground's own seed, so the race and editor looks of a
        # ground show the same ground.
        c.rng.seed(f"ground{index}")
        with c.wrapped():
            if kind in ("grass", "dry"):
                blotches(c, dark, 14, 18, 46, 0.30)
                blotches(c, light, 12, 14, 38, 0.26)
                blades(c, dark, 700, 0.35)
                blades(c, light, 500, 0.30)
                if kind == "dry":
                    specks(c, S.SAND_DARK, 260, 1.6, 0.35)
            elif kind == "sand":
                blotches(c, dark, 16, 16, 50, 0.28, squash=0.35)
                blotches(c, light, 12, 14, 40, 0.30, squash=0.35)
                specks(c, dark, 900, 1.2, 0.35)
                specks(c, light, 600, 1.0, 0.45)
            else:
                blotches(c, dark, 12, 20, 50, 0.22)
                blotches(c, light, 10, 16, 44, 0.22)
                specks(c, dark, 1400, 1.1, 0.40)
                specks(c, light, 1000, 1.0, 0.40)
                # a few hairline cracks
                for _ in range(5):
                    x, y = c.rng.random() * TILE, c.rng.random() * TILE
                    d = f"M{x:.1f} {y:.1f}"
                    for _ in range(6):
                        x += (c.rng.random() - 0.3) * 14
                        y += (c.rng.random() - 0.5) * 14
                        d += f"L{x:.1f} {y:.1f}"
                    c.path(d, stroke=darken(base, 0.35), stroke_width=0.8, fill="none",
                           opacity=0.35)
        if grid:
            lines = "".join(f"M{k} 0h1v{TILE}h-1z M0 {k}h{TILE}v1h{-TILE}z "
                            for k in range(0, TILE, GRID))
            c.path(lines, fill=S.WHITE, opacity=0.16, shape_rendering="crispEdges")
    return draw


ASSETS = []
for _g in range(4):
    ASSETS.append(Background(f"bg_race{_g}", TILE, ground(_g, False)))
for _g in range(4):
    ASSETS.append(Background(f"bg_editor{_g}", TILE, ground(_g, True)))
