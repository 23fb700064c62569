#!/usr/bin/env python3
"""Turn the text pixel-art sources into the game's PNG sprites.

Sources live in tools/art/<group>/<name>.txt; each becomes content/sprites/<name>.png.
The sources in tools/art/icons/ are the desktop icon instead: each becomes
packaging/icons/<size>x<size>/<name>.png at every size of ICON_SIZES, its pixels scaled up
whole (the source's width must divide every size), and its 64x64 picture is also
content/icon.png, the window's icon.
The font, tools/art/font.txt, becomes content/fonts/hopshot.png (its glyphs side by side,
white on transparent) and content/fonts/hopshot.json (each glyph's character, place and
width): a line 'glyph <character>' ('glyph space' for the space) and 9 rows of
'W' (ink) and '.' per glyph.
A source is one row of pixels per non-empty line, one palette key per pixel; lines
starting with '#' are comments and '.' is transparent. The palette is
tools/art/palette.txt, lines of '<key> #rrggbb' (or '#rrggbbaa' for translucent keys).

  python3 tools/pixelart.py          rebuild every sprite, icon and the font
  python3 tools/pixelart.py --check  exit 1 naming each file that is stale

Exit status 2 means a source or the palette is malformed. The PNG bytes depend only on
the pixels (no timestamps, fixed compression), so rebuilding an unchanged source gives
the same file.
"""

import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ART_DIR = ROOT / "tools" / "art"
PALETTE_FILE = ART_DIR / "palette.txt"
SPRITE_DIR = ROOT / "content" / "sprites"
ICON_SOURCE_DIR = ART_DIR / "icons"
ICON_DIR = ROOT / "packaging" / "icons"
ICON_SIZES = (16, 32, 48, 64, 128, 256)
WINDOW_ICON = ("org.hopshot.Hopshot", 64, ROOT / "content" / "icon.png")
FONT_SOURCE = ART_DIR / "font.txt"
FONT_IMAGE = ROOT / "content" / "fonts" / "hopshot.png"
FONT_METRICS = ROOT / "content" / "fonts" / "hopshot.json"
FONT_ROWS = 9      # every glyph's height in pixels, descenders included
FONT_BASELINE = 7  # the rows that capitals and digits fill, from the top
FONT_INK = (255, 255, 255, 255)  # white, so that the game can tint it any colour

TRANSPARENT = (0, 0, 0, 0)


class ArtError(Exception):
    """A malformed source or palette; the message names the file and line."""


def where(path, line_no):
    try:
        shown = path.relative_to(ROOT)
    except ValueError:
        shown = path
    return f"{shown}:{line_no}"


def parse_colour(text, path, line_no):
    digits = text[1:]
    if not text.startswith("#") or len(digits) not in (6, 8):
        raise ArtError(f"{where(path, line_no)}: colour must be #rrggbb or #rrggbbaa, got '{text}'")
    try:
        values = [int(digits[i:i + 2], 16) for i in range(0, len(digits), 2)]
    except ValueError:
        raise ArtError(f"{where(path, line_no)}: bad hex colour '{text}'") from None
    if len(values) == 3:
        values.append(255)
    return tuple(values)


def load_palette(path=PALETTE_FILE):
    """Read the shared palette: key character -> (r, g, b, a)."""
    palette = {".": TRANSPARENT}
    for line_no, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.rstrip()
        if not line or line.startswith("#"):
            continue
        parts = line.split()
        if len(parts) != 2 or len(parts[0]) != 1:
            raise ArtError(f"{where(path, line_no)}: expected '<key> #rrggbb', got '{line}'")
        key, value = parts
        if key == ".":
            if value != "transparent":
                raise ArtError(f"{where(path, line_no)}: '.' is reserved for transparent")
            continue
        if key in palette:
            raise ArtError(f"{where(path, line_no)}: key '{key}' defined twice")
        palette[key] = parse_colour(value, path, line_no)
    return palette


def load_source(path, palette):
    """Read one sprite source into a list of rows of RGBA tuples."""
    rows = []
    width = None
    for line_no, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.rstrip("\r\n")
        if not line.strip() or line.startswith("#"):
            continue
        if width is None:
            width = len(line)
        elif len(line) != width:
            raise ArtError(f"{where(path, line_no)}: row is {len(line)} pixels wide, expected {width}")
        row = []
        for column, key in enumerate(line, 1):
            if key not in palette:
                raise ArtError(f"{where(path, line_no)}: unknown palette key '{key}' at column {column}")
            row.append(palette[key])
        rows.append(row)
    if not rows:
        raise ArtError(f"{where(path, 1)}: no pixel rows")
    return rows


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode_png(rows):
    """8-bit RGBA PNG bytes for the given rows of pixels."""
    height = len(rows)
    width = len(rows[0])
    raw = bytearray()
    for row in rows:
        raw.append(0)  # filter type None: keeps the encoder trivial and the output stable
        for pixel in row:
            raw.extend(pixel)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n"
            + png_chunk(b"IHDR", header)
            + png_chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + png_chunk(b"IEND", b""))


def find_sources():
    """Map sprite name -> source path; a name used by two groups is an error."""
    sources = {}
    for path in sorted(ART_DIR.glob("*/*.txt")):
        if path.parent == ICON_SOURCE_DIR:
            continue
        name = path.stem
        if name in sources:
            raise ArtError(f"{where(path, 1)}: sprite name '{name}' also used by "
                           f"{where(sources[name], 1)}")
        sources[name] = path
    return sources


def scaled(rows, factor):
    return [[pixel for pixel in row for _ in range(factor)] for row in rows for _ in range(factor)]


def render_icons(palette):
    """Map icon PNG path -> bytes, every source at every size."""
    icons = {}
    for path in sorted(ICON_SOURCE_DIR.glob("*.txt")):
        rows = load_source(path, palette)
        if len(rows) != len(rows[0]) or any(size % len(rows) for size in ICON_SIZES):
            raise ArtError(f"{where(path, 1)}: an icon is square and its width divides {ICON_SIZES}")
        for size in ICON_SIZES:
            icons[ICON_DIR / f"{size}x{size}" / f"{path.stem}.png"] = encode_png(scaled(rows, size // len(rows)))
    name, size, target = WINDOW_ICON
    icons[target] = icons[ICON_DIR / f"{size}x{size}" / f"{name}.png"]
    return icons


def load_font(path=FONT_SOURCE):
    """Read the font source into a list of (character, rows of booleans), in the file's order."""
    glyphs = []
    seen = {}
    current = None
    for line_no, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.rstrip("\r\n")
        if not line.strip() or line.startswith("#"):
            continue
        if line.startswith("glyph "):
            name = line[len("glyph "):]
            char = " " if name == "space" else name
            if len(char) != 1:
                raise ArtError(f"{where(path, line_no)}: expected 'glyph <one character>' or 'glyph space', got '{line}'")
            if char in seen:
                raise ArtError(f"{where(path, line_no)}: glyph '{name}' also drawn at {where(path, seen[char])}")
            seen[char] = line_no
            current = (char, [], line_no)
            glyphs.append(current)
            continue
        if current is None:
            raise ArtError(f"{where(path, line_no)}: a row before the first 'glyph' line")
        rows = current[1]
        if set(line) - {"W", "."}:
            raise ArtError(f"{where(path, line_no)}: a glyph row is made of 'W' and '.', got '{line}'")
        if rows and len(line) != len(rows[0]):
            raise ArtError(f"{where(path, line_no)}: row is {len(line)} pixels wide, expected {len(rows[0])}")
        if len(rows) == FONT_ROWS:
            raise ArtError(f"{where(path, line_no)}: glyph has more than {FONT_ROWS} rows")
        rows.append([key == "W" for key in line])
    for char, rows, line_no in glyphs:
        if len(rows) != FONT_ROWS:
            raise ArtError(f"{where(path, line_no)}: glyph has {len(rows)} rows, expected {FONT_ROWS}")
    if not glyphs:
        raise ArtError(f"{where(path, 1)}: no glyphs")
    return sorted(((char, rows) for char, rows, _ in glyphs), key=lambda glyph: ord(glyph[0]))


def render_font(path=FONT_SOURCE):
    """The font's atlas PNG and metrics JSON: glyphs in character order, one empty column apart."""
    glyphs = load_font(path)
    atlas = [[] for _ in range(FONT_ROWS)]
    placed = []
    for char, rows in glyphs:
        if atlas[0]:
            for row in atlas:
                row.append(TRANSPARENT)
        placed.append((ord(char), len(atlas[0]), len(rows[0])))
        for row, ink in zip(atlas, rows):
            row.extend(FONT_INK if on else TRANSPARENT for on in ink)
    lines = ",\n".join(f"  [{code}, {x}, {width}]" for code, x, width in placed)
    metrics = (f'{{"height": {FONT_ROWS}, "baseline": {FONT_BASELINE}, "spacing": 1,\n'
               f' "glyphs": [\n{lines}\n ]}}\n')
    return {FONT_IMAGE: encode_png(atlas), FONT_METRICS: metrics.encode("utf-8")}


def render_all():
    """Map target path -> bytes for every sprite, icon and the font."""
    palette = load_palette()
    images = {SPRITE_DIR / f"{name}.png": encode_png(load_source(path, palette)) for name, path in find_sources().items()}
    images.update(render_icons(palette))
    images.update(render_font())
    return images


def build(images):
    written = 0
    for target, data in images.items():
        if not target.exists() or target.read_bytes() != data:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(data)
            written += 1
    print(f"{len(images)} files, {written} written")
    return 0


def check(images):
    stale = []
    for target, data in images.items():
        if not target.exists():
            stale.append(f"{target.relative_to(ROOT)} (missing)")
        elif target.read_bytes() != data:
            stale.append(f"{target.relative_to(ROOT)} (differs from its source)")
    for orphan in sorted([*SPRITE_DIR.glob("*.png"), *ICON_DIR.glob("*/*.png")]):
        if orphan not in images:
            print(f"warning: {orphan.relative_to(ROOT)} has no source", file=sys.stderr)
    if stale:
        print("stale art, run python3 tools/pixelart.py:", file=sys.stderr)
        for entry in stale:
            print(f"  {entry}", file=sys.stderr)
        return 1
    print(f"{len(images)} files up to date")
    return 0


def main(argv):
    if len(argv) > 1 or (argv and argv[0] != "--check"):
        print("usage: pixelart.py [--check]", file=sys.stderr)
        return 2
    try:
        images = render_all()
    except ArtError as error:
        print(f"error: {error}", file=sys.stderr)
        return 2
    return check(images) if argv else build(images)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
