"""A small kit for drawing the game's art as SVG and turning it into PNG sheets.

Sheet modules (tools/art/sheets/*.py) declare their assets with `Sprite`, `Background` and `Font`;
each frame is drawn by a function that receives a `Canvas` (one frame cell, its own coordinates,
(0, 0) at the cell's top-left) and the frame number. `render_sheet` lays the frames out in a grid,
rasterises the whole sheet once with rsvg-convert and returns PNG bytes with every ancillary
chunk removed, so the same sources give the same bytes on every run.

Python 3 standard library only, plus the `rsvg-convert` command (Debian librsvg2-bin).
"""

from __future__ import annotations

import base64
import contextlib
import dataclasses
import math
import os
import random
import re
import struct
import subprocess
import tempfile
import xml.etree.ElementTree as ET
import zlib
from typing import Callable, Iterator, Optional, Sequence, Union

SVG_NS = "http://www.w3.org/2000/svg"
XLINK_NS = "http://www.w3.org/1999/xlink"

Number = Union[int, float]
Stop = Union[tuple, list]  # (offset, colour) or (offset, colour, opacity)


# ---------------------------------------------------------------------------------------------
# Formatting


def num(v: Number) -> str:
    """A number as SVG text: integers stay integers, reals get at most three decimals."""
    if isinstance(v, bool):
        raise TypeError("bool is not a number here")
    if isinstance(v, int):
        return str(v)
    if not math.isfinite(v):
        raise ValueError(f"not a finite number: {v}")
    r = round(float(v), 3)
    if r == int(r):
        return str(int(r))
    return f"{r:.3f}".rstrip("0").rstrip(".")


def esc(s: str) -> str:
    return (s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


def attr_name(key: str) -> str:
    """Python keyword argument to SVG attribute: stroke_width -> stroke-width, class_ -> class."""
    if key.endswith("_"):
        key = key[:-1]
    if key.startswith("xlink_"):
        return "xlink:" + key[6:].replace("_", "-")
    # Attributes that SVG spells in camelCase pass through unchanged.
    return key.replace("_", "-")


def attrs_text(attrs: dict) -> str:
    out = []
    for k, v in attrs.items():
        if v is None or v is False:
            continue
        name = attr_name(k)
        if isinstance(v, (int, float)) and not isinstance(v, bool):
            text = num(v)
        elif isinstance(v, (tuple, list)):
            text = " ".join(num(x) if isinstance(x, (int, float)) else str(x) for x in v)
        else:
            text = str(v)
        out.append(f' {name}="{esc(text)}"')
    return "".join(out)


def pts(points: Sequence[tuple[Number, Number]]) -> str:
    """A point list for polygon/polyline."""
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


# ---------------------------------------------------------------------------------------------
# Colours


def parse_hex(c: str) -> tuple[int, int, int]:
    c = c.lstrip("#")
    if len(c) == 3:
        c = "".join(ch * 2 for ch in c)
    if len(c) != 6 or not re.fullmatch(r"[0-9a-fA-F]{6}", c):
        raise ValueError(f"not a #rrggbb colour: {c}")
    return int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16)


def to_hex(rgb: Sequence[float]) -> str:
    return "#" + "".join(f"{max(0, min(255, round(v))):02X}" for v in rgb)


def mix(a: str, b: str, t: float) -> str:
    """a blended toward b by t (0 = a, 1 = b)."""
    ra, rb = parse_hex(a), parse_hex(b)
    return to_hex([x + (y - x) * t for x, y in zip(ra, rb)])


def lighten(c: str, t: float) -> str:
    return mix(c, "#FFFFFF", t)


def darken(c: str, t: float) -> str:
    return mix(c, "#000000", t)


# ---------------------------------------------------------------------------------------------
# Canvas: one frame cell


class Canvas:
    """The drawing surface of one frame. Elements are appended in painting order.

    Shape methods take SVG presentation attributes as keyword arguments (stroke_width=2 becomes
    stroke-width="2"). Paint servers and filters are made with `linear`, `radial`, `blur`,
    `shadow` and `glow`; each returns a "url(#id)" string for fill=, stroke= or filter=.
    """

    def __init__(self, width: int, height: int, prefix: str, seed_text: str):
        self.width = width
        self.height = height
        self._prefix = prefix
        self._count = 0
        self._defs: list[str] = []
        self._stack: list[list[str]] = [[]]
        # Deterministic randomness for scatter and texture: seeded by sprite name and frame.
        self.rng = random.Random(zlib.crc32(seed_text.encode()))

    # ---- ids and defs ----
    def uid(self, base: str = "d") -> str:
        self._count += 1
        return f"{self._prefix}{base}{self._count}"

    def defs(self, text: str) -> None:
        self._defs.append(text)

    @property
    def cx(self) -> float:
        return self.width / 2

    @property
    def cy(self) -> float:
        return self.height / 2

    # ---- raw output ----
    def raw(self, text: str) -> None:
        self._stack[-1].append(text)

    def el(self, tag: str, **attrs) -> None:
        self.raw(f"<{tag}{attrs_text(attrs)}/>")

    @contextlib.contextmanager
    def group(self, **attrs) -> Iterator[None]:
        """<g> around what is drawn inside the with-block (transform=, opacity=, filter= ...)."""
        self._stack.append([])
        try:
            yield
        finally:
            body = self._stack.pop()
            self.raw(f"<g{attrs_text(attrs)}>" + "".join(body) + "</g>")

    @contextlib.contextmanager
    def wrapped(self, period_x: Optional[float] = None,
                period_y: Optional[float] = None) -> Iterator[None]:
        """Draws the with-block nine times, shifted by a whole period each way, so that what
        crosses one edge of the cell comes back at the opposite edge: seamless tiles."""
        px = self.width if period_x is None else period_x
        py = self.height if period_y is None else period_y
        gid = self.uid("wrap")
        self._stack.append([])
        try:
            yield
        finally:
            body = self._stack.pop()
            self.defs(f'<g id="{gid}">' + "".join(body) + "</g>")
            for dy in (-py, 0, py):
                for dx in (-px, 0, px):
                    self.raw(f'<use href="#{gid}" x="{num(dx)}" y="{num(dy)}"/>')

    # ---- shapes ----
    def rect(self, x: Number, y: Number, w: Number, h: Number, rx: Number = 0, **attrs) -> None:
        self.el("rect", x=x, y=y, width=w, height=h, rx=rx or None, **attrs)

    def circle(self, cx: Number, cy: Number, r: Number, **attrs) -> None:
        self.el("circle", cx=cx, cy=cy, r=r, **attrs)

    def ellipse(self, cx: Number, cy: Number, rx: Number, ry: Number, **attrs) -> None:
        self.el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **attrs)

    def path(self, d: str, **attrs) -> None:
        self.el("path", d=d, **attrs)

    def polygon(self, points: Sequence[tuple[Number, Number]], **attrs) -> None:
        self.el("polygon", points=pts(points), **attrs)

    def polyline(self, points: Sequence[tuple[Number, Number]], **attrs) -> None:
        self.el("polyline", points=pts(points), fill=attrs.pop("fill", "none"), **attrs)

    def line(self, x1: Number, y1: Number, x2: Number, y2: Number, **attrs) -> None:
        self.el("line", x1=x1, y1=y1, x2=x2, y2=y2, **attrs)

    def image_data(self, png: bytes, x: Number, y: Number, w: Number, h: Number,
                   **attrs) -> None:
        """A PNG drawn from memory (for previews and compositing already built sheets)."""
        href = "data:image/png;base64," + base64.b64encode(png).decode()
        self.el("image", x=x, y=y, width=w, height=h, href=href, **attrs)

    # ---- paint servers ----
    def _stops(self, stops: Sequence[Stop]) -> str:
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            out.append(f'<stop offset="{num(off)}" stop-color="{col}"'
                       + (f' stop-opacity="{num(op)}"' if op != 1 else "") + "/>")
        return "".join(out)

    def linear(self, stops: Sequence[Stop], x1: Number = 0, y1: Number = 0, x2: Number = 0,
               y2: Number = 1, user_space: bool = False, **attrs) -> str:
        """A linear gradient; by default along the shape's box from top (0) to bottom (1)."""
        gid = self.uid("lg")
        units = "userSpaceOnUse" if user_space else None
        self.defs(f'<linearGradient id="{gid}"'
                  + attrs_text(dict(x1=x1, y1=y1, x2=x2, y2=y2, gradientUnits=units, **attrs))
                  + ">" + self._stops(stops) + "</linearGradient>")
        return f"url(#{gid})"

    def radial(self, stops: Sequence[Stop], cx: Number = 0.5, cy: Number = 0.5,
               r: Number = 0.5, fx: Optional[Number] = None, fy: Optional[Number] = None,
               user_space: bool = False, **attrs) -> str:
        """A radial gradient; by default centred in the shape's box."""
        gid = self.uid("rg")
        units = "userSpaceOnUse" if user_space else None
        self.defs(f'<radialGradient id="{gid}"'
                  + attrs_text(dict(cx=cx, cy=cy, r=r, fx=fx, fy=fy, gradientUnits=units, **attrs))
                  + ">" + self._stops(stops) + "</radialGradient>")
        return f"url(#{gid})"

    # ---- filters ----
    def _filter(self, body: str) -> str:
        fid = self.uid("f")
        # The region is in user space and generous, so blurs are never cut inside the cell
        # (the cell itself clips them).
        w, h = self.width, self.height
        self.defs(f'<filter id="{fid}" filterUnits="userSpaceOnUse" x="{num(-2 * w)}" '
                  f'y="{num(-2 * h)}" width="{num(5 * w)}" height="{num(5 * h)}" '
                  f'color-interpolation-filters="sRGB">{body}</filter>')
        return f"url(#{fid})"

    def blur(self, sd: Number) -> str:
        """Gaussian blur of the element itself."""
        return self._filter(f'<feGaussianBlur stdDeviation="{num(sd)}"/>')

    def shadow(self, dx: Number, dy: Number, sd: Number, opacity: Number = 0.4,
               colour: str = "#000000") -> str:
        """The element with a soft drop shadow under it, offset by (dx, dy)."""
        return self._filter(
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{num(sd)}"/>'
            f'<feOffset dx="{num(dx)}" dy="{num(dy)}" result="off"/>'
            f'<feFlood flood-color="{colour}" flood-opacity="{num(opacity)}"/>'
            '<feComposite in2="off" operator="in"/>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>')

    def shadow_only(self, dx: Number, dy: Number, sd: Number, opacity: Number = 0.4,
                    colour: str = "#000000") -> str:
        """Only the soft shadow of the element (the element itself is not painted)."""
        return self._filter(
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{num(sd)}"/>'
            f'<feOffset dx="{num(dx)}" dy="{num(dy)}" result="off"/>'
            f'<feFlood flood-color="{colour}" flood-opacity="{num(opacity)}"/>'
            '<feComposite in2="off" operator="in"/>')

    def glow(self, sd: Number, opacity: Number = 1.0, colour: str = "#FFFFFF") -> str:
        """The element with a soft halo of a colour around it."""
        return self._filter(
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{num(sd)}" result="b"/>'
            f'<feFlood flood-color="{colour}" flood-opacity="{num(opacity)}"/>'
            '<feComposite in2="b" operator="in"/>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>')

    def inner_shade(self, dx: Number, dy: Number, sd: Number, opacity: Number = 0.35,
                    colour: str = "#000000") -> str:
        """The element with a soft inner shadow along the edges facing away from the light."""
        return self._filter(
            f'<feFlood flood-color="{colour}" flood-opacity="{num(opacity)}"/>'
            '<feComposite in2="SourceAlpha" operator="out" result="inv"/>'
            f'<feGaussianBlur in="inv" stdDeviation="{num(sd)}"/>'
            f'<feOffset dx="{num(-dx)}" dy="{num(-dy)}" result="sh"/>'
            '<feComposite in="sh" in2="SourceAlpha" operator="in" result="inner"/>'
            '<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="inner"/></feMerge>')

    # ---- hand-written SVG ----
    def embed_svg(self, path: str, x: Number = 0, y: Number = 0, w: Optional[Number] = None,
                  h: Optional[Number] = None) -> None:
        """Places a hand-written SVG file (its viewBox fitted into x, y, w, h; by default the
        whole cell). Its ids are renamed so that several files can share one sheet."""
        embed_file(self, path, x, y, self.width if w is None else w,
                   self.height if h is None else h)

    # ---- output ----
    def body(self) -> str:
        assert len(self._stack) == 1, "a group was left open"
        return "".join(self._stack[0])

    def defs_text(self) -> str:
        return "".join(self._defs)


def embed_file(c: Canvas, path: str, x: Number, y: Number, w: Number, h: Number) -> None:
    ET.register_namespace("", SVG_NS)
    ET.register_namespace("xlink", XLINK_NS)
    root = ET.parse(path).getroot()
    prefix = c.uid("emb") + "_"
    ids = {}
    for e in root.iter():
        if "id" in e.attrib:
            ids[e.attrib["id"]] = prefix + e.attrib["id"]
            e.attrib["id"] = ids[e.attrib["id"]]

    def fix(v: str) -> str:
        v = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{ids.get(m.group(1), m.group(1))})", v)
        if v.startswith("#") and v[1:] in ids:
            v = "#" + ids[v[1:]]
        return v

    for e in root.iter():
        for k in list(e.attrib):
            e.attrib[k] = fix(e.attrib[k])
    vb = root.attrib.get("viewBox")
    if vb is None:
        vb = f"0 0 {root.attrib.get('width', w)} {root.attrib.get('height', h)}"
        vb = re.sub(r"px", "", vb)
    inner = "".join(ET.tostring(ch, encoding="unicode") for ch in root)
    # The default namespace of the children is written out as ns0 or xmlns="..." by ElementTree;
    # inside our document the SVG namespace is the default already.
    inner = re.sub(r'\sxmlns(:\w+)?="[^"]*"', "", inner)
    inner = re.sub(r"<(/?)ns\d+:", r"<\1", inner)
    c.raw(f'<svg x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" '
          f'viewBox="{vb}">{inner}</svg>')


# ---------------------------------------------------------------------------------------------
# Declarations

DrawFn = Callable[[Canvas, int], None]

MASKS = ("precise", "box", "none")


@dataclasses.dataclass
class Sprite:
    """A sprite: `frames` frames of `size` (width, height) px, laid out in `cols` columns
    (0 = all in one row). `origin` is (x, y) in frame pixels or "centre". `mask` is the
    collision mask kind; `bbox` (left, top, right, bottom), when given, replaces every frame's
    mask by that box. `draw(canvas, frame)` draws one frame. `tintable` marks art that the
    game tints (white on transparent); the build's check mode verifies it stays white."""

    name: str
    size: tuple[int, int]
    draw: DrawFn
    frames: int = 1
    cols: int = 0
    origin: Union[tuple[Number, Number], str] = (0, 0)
    mask: str = "precise"
    bbox: Optional[tuple[int, int, int, int]] = None
    tintable: bool = False

    def grid(self) -> tuple[int, int]:
        cols = self.cols if self.cols > 0 else self.frames
        cols = min(cols, self.frames)
        rows = (self.frames + cols - 1) // cols
        return cols, rows

    def origin_xy(self) -> tuple[Number, Number]:
        if self.origin in ("centre", "center"):
            w, h = self.size
            return (w / 2 if w % 2 else w // 2), (h / 2 if h % 2 else h // 2)
        if isinstance(self.origin, str):
            raise ValueError(f"{self.name}: unknown origin {self.origin!r}")
        return self.origin

    def validate(self) -> None:
        if not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", self.name):
            raise ValueError(f"bad sprite name {self.name!r}")
        w, h = self.size
        if w <= 0 or h <= 0:
            raise ValueError(f"{self.name}: cell size must be positive")
        if self.frames < 1:
            raise ValueError(f"{self.name}: at least one frame")
        if self.mask not in MASKS:
            raise ValueError(f"{self.name}: mask must be one of {MASKS}")
        self.origin_xy()

    def manifest_line(self, file: str) -> str:
        cols, _ = self.grid()
        ox, oy = self.origin_xy()
        parts = [f"sprite {self.name} file={file}"]
        if self.frames > 1:
            parts.append(f"frames={self.frames}")
            parts.append(f"cols={cols}")
        parts.append(f"xorig={num(ox)} yorig={num(oy)} mask={self.mask}")
        if self.bbox is not None:
            parts.append("bbox=" + ",".join(str(int(v)) for v in self.bbox))
        return " ".join(parts)


@dataclasses.dataclass
class Background:
    """A background strip: `cells` square cells of `cell` px side by side in one row (cell c is
    the square x = cell * c, y = 0). `draw(canvas, c)` draws cell c. Used for tiled ground and
    for scenery baked into tiles."""

    name: str
    cell: int
    draw: DrawFn
    cells: int = 1
    tintable: bool = False

    def validate(self) -> None:
        if not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", self.name):
            raise ValueError(f"bad background name {self.name!r}")
        if self.cell <= 0 or self.cells < 1:
            raise ValueError(f"{self.name}: cell size and count must be positive")

    # A background is a one-row sheet of square frames.
    @property
    def size(self) -> tuple[int, int]:
        return self.cell, self.cell

    @property
    def frames(self) -> int:
        return self.cells

    def grid(self) -> tuple[int, int]:
        return self.cells, 1

    def manifest_line(self, file: str) -> str:
        return f"background {self.name} file={file} cell={self.cell}"


@dataclasses.dataclass
class Font:
    """A font: `file` is a .ttf under assets/ or @regular / @bold (the game's own typeface)."""

    name: str
    file: str
    size: int
    note: str = ""

    def validate(self) -> None:
        if not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", self.name):
            raise ValueError(f"bad font name {self.name!r}")
        if self.size <= 0:
            raise ValueError(f"{self.name}: size must be positive")

    def manifest_line(self) -> str:
        line = f"font {self.name} file={self.file} size={self.size}"
        return line + (f"  # {self.note}" if self.note else "")


Asset = Union[Sprite, Background, Font]


# ---------------------------------------------------------------------------------------------
# Sheets


def sheet_svg(item: Union[Sprite, Background]) -> tuple[str, int, int]:
    """The SVG text of a whole sheet and its pixel size."""
    w, h = item.size
    cols, rows = item.grid()
    sw, sh = cols * w, rows * h
    frames = []
    defs = []
    for f in range(item.frames):
        c = Canvas(w, h, prefix=f"f{f}_", seed_text=f"{item.name}/{f}")
        item.draw(c, f)
        x, y = (f % cols) * w, (f // cols) * h
        defs.append(c.defs_text())
        # A nested viewport per frame: its content is clipped to the cell.
        frames.append(f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="0 0 {w} {h}" '
                      f'overflow="hidden">{c.body()}</svg>')
    text = (f'<svg xmlns="{SVG_NS}" xmlns:xlink="{XLINK_NS}" width="{sw}" height="{sh}" '
            f'viewBox="0 0 {sw} {sh}"><defs>{"".join(defs)}</defs>{"".join(frames)}</svg>\n')
    return text, sw, sh


def rasterise(svg_text: str, width: int, height: int) -> bytes:
    """Runs rsvg-convert on the SVG text and returns the cleaned PNG bytes."""
    with tempfile.TemporaryDirectory(prefix="art-") as tmp:
        src = os.path.join(tmp, "sheet.svg")
        out = os.path.join(tmp, "sheet.png")
        with open(src, "w", encoding="utf-8") as fh:
            fh.write(svg_text)
        proc = subprocess.run(["rsvg-convert", "-f", "png", "-w", str(width), "-h", str(height),
                               "-o", out, src], capture_output=True, text=True)
        if proc.returncode != 0:
            raise RuntimeError(f"rsvg-convert failed: {proc.stderr.strip()}")
        with open(out, "rb") as fh:
            data = fh.read()
    data = strip_png(data)
    pw, ph = png_size(data)
    if (pw, ph) != (width, height):
        raise RuntimeError(f"rsvg-convert made {pw} x {ph}, expected {width} x {height}")
    return data


def render_sheet(item: Union[Sprite, Background]) -> tuple[bytes, str]:
    """PNG bytes and SVG source of a sprite's or background's sheet."""
    text, w, h = sheet_svg(item)
    return rasterise(text, w, h), text


# ---------------------------------------------------------------------------------------------
# PNG

PNG_SIG = b"\x89PNG\r\n\x1a\n"
KEEP_CHUNKS = {b"IHDR", b"PLTE", b"tRNS", b"IDAT", b"IEND"}


def png_chunks(data: bytes) -> Iterator[tuple[bytes, bytes]]:
    if data[:8] != PNG_SIG:
        raise ValueError("not a PNG")
    i = 8
    while i + 8 <= len(data):
        (n,) = struct.unpack(">I", data[i:i + 4])
        kind = data[i + 4:i + 8]
        yield kind, data[i + 8:i + 8 + n]
        i += 12 + n
        if kind == b"IEND":
            break


def chunk(kind: bytes, body: bytes) -> bytes:
    return struct.pack(">I", len(body)) + kind + body + struct.pack(
        ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def strip_png(data: bytes) -> bytes:
    """The PNG with only the chunks that carry pixels (no time, text, gamma or background)."""
    return PNG_SIG + b"".join(chunk(k, b) for k, b in png_chunks(data) if k in KEEP_CHUNKS)


def png_size(data: bytes) -> tuple[int, int]:
    for kind, body in png_chunks(data):
        if kind == b"IHDR":
            return struct.unpack(">II", body[:8])
    raise ValueError("PNG without IHDR")


def decode_rgba(data: bytes) -> tuple[int, int, bytearray]:
    """Decodes an 8-bit RGBA or RGB, non-interlaced PNG (what rsvg-convert writes)."""
    ihdr = None
    idat = []
    for kind, body in png_chunks(data):
        if kind == b"IHDR":
            ihdr = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
    if ihdr is None:
        raise ValueError("PNG without IHDR")
    w, h, depth, ctype, _, _, interlace = ihdr
    if depth != 8 or ctype not in (2, 6) or interlace != 0:
        raise ValueError("only 8-bit RGB/RGBA non-interlaced PNGs are read here")
    bpp = 4 if ctype == 6 else 3
    raw = zlib.decompress(b"".join(idat))
    stride = w * bpp
    out = bytearray(w * h * 4)
    prev = bytearray(stride)
    pos = 0
    for y in range(h):
        ft = raw[pos]
        line = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        if ft == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 255
        elif ft == 2:
            for i in range(stride):
                line[i] = (line[i] + prev[i]) & 255
        elif ft == 3:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif ft == 4:
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                b = prev[i]
                c = prev[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pr = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pr) & 255
        elif ft != 0:
            raise ValueError(f"bad PNG filter {ft}")
        if bpp == 4:
            out[y * w * 4:(y + 1) * w * 4] = line
        else:
            for x in range(w):
                out[(y * w + x) * 4:(y * w + x) * 4 + 3] = line[x * 3:x * 3 + 3]
                out[(y * w + x) * 4 + 3] = 255
        prev = line
    return w, h, out


def alpha_bbox(rgba: bytearray, width: int, x0: int, y0: int, w: int,
               h: int) -> Optional[tuple[int, int, int, int]]:
    """The bounding box (inclusive, cell coordinates) of pixels with alpha > 0 in a cell."""
    left, top, right, bottom = w, h, -1, -1
    for y in range(h):
        row = ((y0 + y) * width + x0) * 4
        for x in range(w):
            if rgba[row + x * 4 + 3]:
                left, right = min(left, x), max(right, x)
                top, bottom = min(top, y), max(bottom, y)
    return None if right < 0 else (left, top, right, bottom)
