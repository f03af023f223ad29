"""Pictures of other sheets inside a picture: a sheet module loaded by name, and one frame of
one of its drawings placed into a box. The editor's palettes, previews and help pages show the
real pieces, kerbs, ground and scenery this way, drawn by the very functions that draw them for
the game, so they can never drift apart."""

from __future__ import annotations

import importlib.util
import os
from types import ModuleType
from typing import Callable, Optional

from svgkit import Canvas, num

SHEETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sheets")
_loaded: dict[str, ModuleType] = {}


def sheet(name: str) -> ModuleType:
    """The sheet module sheets/<name>.py (loaded once, apart from the build's own copy)."""
    if name not in _loaded:
        path = os.path.join(SHEETS, name + ".py")
        found = importlib.util.spec_from_file_location(f"reused_sheets.{name}", path)
        if found is None or found.loader is None:
            raise ImportError(f"cannot load {path}")
        mod = importlib.util.module_from_spec(found)
        found.loader.exec_module(mod)
        _loaded[name] = mod
    return _loaded[name]


def place(c: Canvas, draw: Callable[[Canvas, int], None], frame: int,
          size: tuple[float, float], box: tuple[float, float, float, float],
          crop: Optional[tuple[float, float, float, float]] = None, seed: str = "",
          angle: float = 0, opacity: Optional[float] = None) -> None:
    """Draws frame `frame` of a drawing made for a frame of `size` (w, h) into `box` (x, y, w,
    h) of c, scaled to fit and centred, keeping its proportions. `crop` (x, y, w, h) picks a
    part of the source frame; `angle` turns the result about the box's centre (degrees,
    clockwise on the screen as SVG turns). `seed` should be the seed text of the sprite frame
    copied ("spr_rak1/0"), so its scatter comes out the same."""
    sw, sh = size
    cx, cy, cw, ch = crop if crop is not None else (0, 0, sw, sh)
    sub = Canvas(int(sw), int(sh), prefix=c.uid("in") + "_", seed_text=seed or c.uid("seed"))
    draw(sub, frame)
    c.defs(sub.defs_text())
    x, y, w, h = box
    inner = (f'<svg x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" '
             f'viewBox="{num(cx)} {num(cy)} {num(cw)} {num(ch)}" '
             f'preserveAspectRatio="xMidYMid meet" overflow="hidden">{sub.body()}</svg>')
    attrs = []
    if angle:
        attrs.append(f'transform="rotate({num(angle)} {num(x + w / 2)} {num(y + h / 2)})"')
    if opacity is not None:
        attrs.append(f'opacity="{num(opacity)}"')
    c.raw(f"<g {' '.join(attrs)}>{inner}</g>" if attrs else inner)
