#!/usr/bin/env python3
"""Plays every committed replay in tests/replays with the native headless runner and with the same runner
built for WebAssembly under node, and checks that both end in exactly the same state (the whole dump:
frames, scene loads, store, sounds, every object's fields), and that each level replay reaches its exit's
next scene in the frame its header records.

  web/compare_replays.py NATIVE_HOPSHOT NODE_HOPSHOT_JS [JOBS]

Exit status 1 names each replay that differs."""

import json
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
REPLAYS = ROOT / "tests" / "replays"
# The first play runs from the play button's loading scene on into level 2.
FIRST_PLAY_FRAMES = 1200


def header(path):
    fields = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        m = re.match(r"# (level|clock-ms) (\d+)$", line)
        if m:
            fields[m.group(1)] = int(m.group(2))
        m = re.match(r"# expect (\S+) at frame (\d+)$", line)
        if m:
            fields["expect"] = (m.group(1), int(m.group(2)))
    return fields


def run_args(path):
    fields = header(path)
    if "expect" not in fields:
        return ["--scene", "Load_0", "--frames", str(FIRST_PLAY_FRAMES)], None
    scene, frame = fields["expect"]
    return ["--scene", f"Level_{fields['level']}", "--clock-ms", str(fields["clock-ms"]), "--frames", str(frame)], (scene, frame)


def play(command, args, path):
    done = subprocess.run(command + ["--headless", "--fresh-store", "--input", str(path), "--dump", "-"] + args,
                          capture_output=True, text=True, check=False)
    if done.returncode != 0:
        return None, f"exit {done.returncode}: {done.stderr.strip()}"
    return json.loads(done.stdout), None


def compare(native, node, path):
    args, expected = run_args(path)
    native_dump, problem = play(native, args, path)
    if problem:
        return f"{path.name}: native run failed ({problem})"
    node_dump, problem = play(node, args, path)
    if problem:
        return f"{path.name}: WebAssembly run failed ({problem})"
    if native_dump != node_dump:
        loads = lambda d: [(l["frame"], l["scene"]) for l in d["scene_loads"]]
        return f"{path.name}: the runs differ (scene loads native {loads(native_dump)}, WebAssembly {loads(node_dump)})"
    loads = node_dump["scene_loads"]
    if expected and (len(loads) < 2 or (loads[1]["scene"], loads[1]["frame"]) != expected):
        return f"{path.name}: expected {expected[0]} at frame {expected[1]}, got {loads[1:2]}"
    return None


def main(argv):
    if len(argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    native = [argv[1]]
    node = ["node", "--no-experimental-fetch", argv[2]]
    jobs = int(argv[3]) if len(argv) == 4 else 2
    replays = sorted(REPLAYS.glob("*.txt"))
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        problems = [p for p in pool.map(lambda path: compare(native, node, path), replays) if p]
    for problem in problems:
        print(problem, file=sys.stderr)
    print(f"{len(replays) - len(problems)} of {len(replays)} replays end in the same state natively and in WebAssembly")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
