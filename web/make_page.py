#!/usr/bin/env python3
"""Writes the web page around a browser build: copies the page's files next to hopshot.js, hopshot.wasm
and hopshot.data, draws the home-screen icons from the hero's pixel art, describes the build in
build.json (size and SHA-256 of the downloads the page checks) and stamps the service worker with the
build's name, so that a new build replaces the cached one.

  web/make_page.py PAGE_DIR BUILD_DIR"""

import hashlib
import json
import shutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tools"))
import pixelart  # noqa: E402

PAGE_FILES = ["index.html", "hopshot.css", "page.js", "manifest.webmanifest"]
CHECKED = ["hopshot.wasm", "hopshot.data"]
ICON_SPRITE = pixelart.ART_DIR / "actors" / "hero_idle_0.txt"
ICON_BACKGROUND = (0x1B, 0x1F, 0x3A, 0xFF)


def icon(size):
    """The hero on the page's colour, scaled by whole pixels to fill the middle of a maskable icon."""
    hero = pixelart.load_source(ICON_SPRITE, pixelart.load_palette())
    scale = (size * 6 // 10) // max(len(hero), len(hero[0]))
    left = (size - len(hero[0]) * scale) // 2
    top = (size - len(hero) * scale) // 2
    rows = [[ICON_BACKGROUND] * size for _ in range(size)]
    for y, row in enumerate(hero):
        for x, pixel in enumerate(row):
            if pixel[3] == 0:
                continue
            for dy in range(scale):
                rows[top + y * scale + dy][left + x * scale:left + (x + 1) * scale] = [pixel] * scale
    return pixelart.encode_png(rows)


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    page, out = Path(argv[1]), Path(argv[2])
    for name in PAGE_FILES:
        shutil.copyfile(page / name, out / name)
    for size in (192, 512):
        (out / f"icon-{size}.png").write_bytes(icon(size))
    files = {}
    for name in CHECKED:
        data = (out / name).read_bytes()
        files[name] = {"size": len(data), "sha256": hashlib.sha256(data).hexdigest()}
    build = hashlib.sha256()
    for name in PAGE_FILES + ["hopshot.js"] + CHECKED:
        build.update((out / name).read_bytes())
    name = build.hexdigest()[:16]
    (out / "build.json").write_text(json.dumps({"build": name, "files": files}, indent=2) + "\n")
    (out / "sw.js").write_text((page / "sw.js").read_text().replace("@BUILD@", name))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
