#!/usr/bin/env python3
"""Writes the web page around a browser build: copies the page's files next to hopshot.js, hopshot.wasm
and hopshot.data, copies the music tracks (which the page fetches after the first frame) into music/
and the game's title sprite (the loading screen's) as title.png,
draws the home-screen icons from the hero's pixel art, describes the build in build.json (size and
SHA-256 of every file the page checks, the tracks among them) and stamps the service worker with the
build's name and the size and SHA-256 of every file of the site, so that a new build replaces the
cached one and the offline copy is checked as the page's downloads are.

  web/make_page.py PAGE_DIR BUILD_DIR CONTENT_DIR"""

import hashlib
import json
import shutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tools"))
import pixelart  # noqa: E402

PAGE_FILES = ["index.html", "hopshot.css", "page.js", "manifest.webmanifest"]
# What the page downloads before the first frame, checked against build.json; the tracks come after it.
CHECKED = ["hopshot.js", "hopshot.wasm", "hopshot.data"]
ICONS = ["icon-192.png", "icon-512.png", "icon-maskable-192.png", "icon-maskable-512.png"]
ICON_SPRITE = pixelart.ART_DIR / "actors" / "hero_idle_0.txt"
ICON_BACKGROUND = (0x1B, 0x1F, 0x3A, 0xFF)
CLEAR = (0, 0, 0, 0)


def icon(size, maskable):
    """The hero on the page's colour, scaled by whole pixels. A maskable icon is the colour to its edges
    with the hero inside the middle 60% (a launcher may crop it to any shape down to the inner circle);
    the plain one is a square with its corners cut by whole pixels and the hero larger."""
    hero = pixelart.load_source(ICON_SPRITE, pixelart.load_palette())
    scale = (size * (6 if maskable else 8) // 10) // max(len(hero), len(hero[0]))
    left = (size - len(hero[0]) * scale) // 2
    top = (size - len(hero) * scale) // 2
    rows = [[ICON_BACKGROUND] * size for _ in range(size)]
    if not maskable:
        corner = size // 8
        for y in range(size):
            for x in range(size):
                dx = max(corner - x, x - (size - 1 - corner), 0)
                dy = max(corner - y, y - (size - 1 - corner), 0)
                if dx * dx + dy * dy > corner * corner:
                    rows[y][x] = CLEAR
    for y, row in enumerate(hero):
        for x, pixel in enumerate(row):
            if pixel[3] == 0:
                continue
            for dy in range(scale):
                rows[top + y * scale + dy][left + x * scale:left + (x + 1) * scale] = [pixel] * scale
    return pixelart.encode_png(rows)


def described(path):
    data = path.read_bytes()
    return {"size": len(data), "sha256": hashlib.sha256(data).hexdigest()}


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    page, out, content = Path(argv[1]), Path(argv[2]), Path(argv[3])
    music = content / "music"
    for name in PAGE_FILES:
        shutil.copyfile(page / name, out / name)
    shutil.copyfile(content / "sprites" / "title_hopshot.png", out / "title.png")
    for size in (192, 512):
        (out / f"icon-{size}.png").write_bytes(icon(size, maskable=False))
        (out / f"icon-maskable-{size}.png").write_bytes(icon(size, maskable=True))
    shutil.rmtree(out / "music", ignore_errors=True)
    (out / "music").mkdir()
    tracks = sorted(music.glob("*.ogg"))
    for track in tracks:
        shutil.copyfile(track, out / "music" / track.name)
    tracks = ["music/" + track.name for track in tracks]
    files = {name: described(out / name) for name in CHECKED + tracks}
    build = hashlib.sha256()
    for name in PAGE_FILES + CHECKED + tracks:
        build.update(name.encode() + b"\0" + (out / name).read_bytes())
    name = build.hexdigest()[:16]
    (out / "build.json").write_text(json.dumps({"build": name, "files": files, "music": tracks}, indent=2) + "\n")
    # Everything the offline copy holds: the page as "./" (its address), the rest by name, in the order the
    # worker fetches them (the tracks last, after what the first frame needs).
    kept = {"./": described(out / "index.html")}
    for item in ["hopshot.css", "page.js", "manifest.webmanifest", "build.json", "title.png"] + ICONS + CHECKED + tracks:
        kept[item] = described(out / item)
    worker = (page / "sw.js").read_text().replace("@BUILD@", name).replace("@FILES@", json.dumps(kept, indent=1))
    (out / "sw.js").write_text(worker)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
