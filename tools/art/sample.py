#!/usr/bin/env python3
"""Draws the style card: the palette, a panel, buttons and keys in the house style, at the
game's 800 x 480. For looking at, not for the game:

    python3 tools/art/sample.py /tmp/style.png
"""

from __future__ import annotations

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # keep tools/art free of __pycache__

import looks  # noqa: E402
import style as S  # noqa: E402
import svgkit  # noqa: E402
from svgkit import Canvas  # noqa: E402

SWATCHES = [
    ("ink", S.INK), ("slate 900", S.SLATE_900), ("slate 700", S.SLATE_700),
    ("slate 500", S.SLATE_500), ("slate 300", S.SLATE_300), ("slate 100", S.SLATE_100),
    ("blue", S.BLUE), ("green", S.GREEN), ("red", S.RED), ("amber", S.AMBER),
    ("gold", S.GOLD), ("silver", S.SILVER), ("asphalt", S.ASPHALT), ("kerb", S.KERB_RED),
    ("steel", S.STEEL), ("grass", S.GRASS), ("sand", S.SAND), ("water", S.WATER),
    ("foliage", S.FOLIAGE), ("bark", S.BARK),
]


def text(c: Canvas, x: float, y: float, s: str, size: int = 14, colour: str = S.TEXT,
         bold: bool = False, anchor: str = "start") -> None:
    c.raw(f'<text x="{svgkit.num(x)}" y="{svgkit.num(y)}" font-family="DejaVu Sans" '
          f'font-size="{size}" font-weight="{"bold" if bold else "normal"}" fill="{colour}" '
          f'text-anchor="{anchor}">{svgkit.esc(s)}</text>')


def card(c: Canvas) -> None:
    c.rect(0, 0, 800, 480, fill=c.linear([(0, "#233047"), (1, S.NIGHT)]))
    for i, (name, col) in enumerate(SWATCHES):
        x, y = 16 + (i % 10) * 78, 14 + (i // 10) * 54
        c.rect(x, y, 70, 30, rx=6, fill=col, stroke=S.INK, stroke_width=1.5)
        text(c, x + 35, y + 44, name, 11, S.TEXT_MUTED, anchor="middle")
    looks.panel(c, 40, 140, 420, 300, tab=44)
    text(c, 60, 170, "Single Race", 22, bold=True)
    for r, row in enumerate(["Soft bends", "Figure eight", "Long loop", "Hairpin hill"]):
        y = 205 + 37 * r
        if r == 1:
            c.rect(56, y - 4, 388, 34, rx=6, fill=S.BLUE, opacity=0.35)
        text(c, 70, y + 20, row, 20)
    looks.button(c, 70, 370, 160, 50, S.GREEN)
    text(c, 150, 402, "Race", 20, bold=True, anchor="middle")
    looks.button(c, 260, 370, 160, 50, S.RED, pressed=True)
    text(c, 340, 403, "Back", 20, bold=True, anchor="middle")
    looks.panel(c, 490, 140, 290, 150)
    for i, col in enumerate([S.BLUE, S.AMBER, S.SLATE_500]):
        looks.button(c, 510 + i * 88, 165, 76, 50, col)
    for i in range(3):
        looks.key_cap(c, 510 + i * 88, 228, 74, 48, pressed=i == 2)
        text(c, 547 + i * 88, 261, "QWE"[i], 24, S.TEXT_DARK, anchor="middle")
    looks.panel(c, 490, 310, 290, 130, accent=S.AMBER, tab=36)
    text(c, 505, 335, "Results", 18, S.INK, bold=True)
    text(c, 505, 375, "1.  Player      1:02.45", 16)
    text(c, 505, 405, "2.  Computer    1:03.10", 16, S.TEXT_MUTED)


def main(argv: list[str]) -> int:
    if len(argv) != 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    c = Canvas(800, 480, "s_", "style card")
    card(c)
    svg = (f'<svg xmlns="{svgkit.SVG_NS}" width="800" height="480"><defs>{c.defs_text()}'
           f"</defs>{c.body()}</svg>")
    with open(argv[0], "wb") as fh:
        fh.write(svgkit.rasterise(svg, 800, 480))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
