#!/usr/bin/env python3
"""Writes the level scenes content/scenes/Level_1.json .. Level_<N>.json and the range of the loading scenes in
content/scenes/load.json, for the N levels of game/LevelCount.h.

Each level scene plays the music of its run of levels and holds the run's background, the level root "POL" (the builder with the
level number, every template it places in the tile set of its run, and the floor under the grid, drawn in that tile set), the
character at its start cell from content/levels/starts.json, and the level HUD part (with the hints over
the buttons in level 1).

    python3 tools/make_level_scenes.py           # rewrite the scenes
    python3 tools/make_level_scenes.py --check   # exit 1, naming each scene that differs from its output
"""

import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"


def level_count():
    """The game's one level count, kLevelCount in game/LevelCount.h."""
    header = (ROOT / "game" / "LevelCount.h").read_text()
    match = re.search(r"kLevelCount = (\d+);", header)
    if not match:
        raise SystemExit("game/LevelCount.h: no \"kLevelCount = N;\"")
    return int(match.group(1))


LEVELS = range(1, level_count() + 1)

# Runs of levels: (first, last, background, tile-set suffix, music track). Each tile set has its track; the
# last run (last None) goes on to the last level.
RUNS = [
    (1, 9, "bg_meadow", "", "meadow"),
    (10, 17, "bg_forest", "_b", "forest"),
    (18, 24, "bg_dusk", "_c", "night"),
    (25, 35, "bg_night", "_c", "night"),
    (36, None, "bg_snow", "_d", "snow"),
]

# The loading scenes "Load_0" .. "Load_<N>" are one family in load.json; its range follows the level count.
LOAD_RANGE = re.compile(r'"instances": \{"from": 0, "to": \d+\}')

ROOT_Y = -4.0          # the level root's place; the grid is laid out from it
FLOOR_SIZE = [8, 0.4]  # wider than the view, under row 19; its sprite Ground<tiles> is drawn to the same size
BACKGROUND_SCALE = 1.8  # 135 x 240 px backgrounds cover the 10.4-unit-high view


def run_of(level):
    for first, last, background, tiles, track in RUNS:
        if first <= level and (last is None or level <= last):
            return background, tiles, track
    raise ValueError(f"level {level} has no run")


def builder_fields(level, tiles):
    fields = {f"Point_{k}": f"Point_{k}" for k in (1, 2, 3)}
    fields.update({f"Block_{k}": f"Block_{k}{tiles}" for k in range(1, 7)})
    fields["Block_Exit"] = "Block_Exit"
    fields.update({f"Block_Exit_{k}": f"Block_Exit_{k}" for k in range(2, 10)})
    for kind in ("g", "r", "gr", "red", "sinii", "fioletovii"):
        fields[f"Vrag_{kind}"] = f"Vrag_{kind}"
        fields[f"Vrag_{kind}_v2"] = f"Vrag_{kind}_v2"
    for kind in ("Serii", "Geltii", "Sirenevii"):
        fields[f"Vrag_{kind}"] = f"Vrag_{kind}"
    fields["Derevo"] = "Derevo"
    fields.update({f"Derevo_{k}": f"Derevo_{k}" for k in range(2, 6)})
    fields["List_1"] = "List_1"
    fields["List_2"] = "List_2"
    fields["Shipi"] = "Shipi"
    fields["nember_level"] = level
    return fields


def start_point(cell):
    row, column = cell
    return [round(-2.2 + 0.4 * column, 2), round(ROOT_Y + 8 - 0.4 * row, 2)]


def scene(level, start):
    background, tiles, track = run_of(level)
    return {
        "name": f"Level_{level}",
        "camera": {"center": [0, 0], "height": 10.4},
        "music": track,
        # The first level teaches the three buttons until it has been cleared once.
        "include": ["level_hud", "first_level_hints"] if level == 1 else ["level_hud"],
        "objects": [
            {"name": "Background", "position": [0, 0],
             "sprite": {"name": background, "layer": -100, "scale": BACKGROUND_SCALE}},
            {"name": "POL", "tag": "POL", "position": [0, ROOT_Y],
             "sprite": {"name": f"Ground{tiles}", "layer": 0},
             "collider": {"size": FLOOR_SIZE}, "body": {"type": "static"},
             "behaviours": [{"class": "GenLevel", "fields": builder_fields(level, tiles)}]},
            {"name": "Character", "template": "Character", "position": start_point(start)},
        ],
    }


def text_of(document):
    # One scene object per line keeps the files short and their diffs readable.
    head = {key: value for key, value in document.items() if key != "objects"}
    lines = [json.dumps(head)[:-1] + ', "objects": [']
    lines.append(",\n".join("  " + json.dumps(o) for o in document["objects"]))
    lines.append("]}")
    return "\n".join(lines) + "\n"


def main(argv):
    check = "--check" in argv[1:]
    starts = json.loads((CONTENT / "levels" / "starts.json").read_text())
    stale = []
    for level in LEVELS:
        path = CONTENT / "scenes" / f"Level_{level}.json"
        text = text_of(scene(level, starts[str(level)]))
        if check:
            if not path.exists() or path.read_text() != text:
                stale.append(path.name)
        else:
            path.write_text(text)
    load = CONTENT / "scenes" / "load.json"
    load_text = load.read_text()
    if not LOAD_RANGE.search(load_text):
        raise SystemExit(f'{load}: no \'"instances": {{"from": 0, "to": N}}\' for the loading scenes')
    wanted = LOAD_RANGE.sub(f'"instances": {{"from": 0, "to": {LEVELS[-1]}}}', load_text, count=1)
    if wanted != load_text:
        if check:
            stale.append(load.name)
        else:
            load.write_text(wanted)
    for name in stale:
        print(f"{name} differs from tools/make_level_scenes.py output")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
