"""Turns hopshot-solve --analyse output (tab-separated, on stdin) into docs/difficulty.md and its chart."""

import csv
import statistics
import sys
from pathlib import Path

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

GOAL = 90  # percent of jittered plays a level's best clear should survive


def read_rows(stream):
    rows = list(csv.DictReader(stream, delimiter="\t"))
    if not rows:
        sys.exit("difficulty: no replays in the analysis")
    for row in rows:
        for key in row:
            row[key] = int(row[key])
    return rows


def best_per_level(rows):
    """The most tolerant clear of each level (the shorter one of equals)."""
    best = {}
    for row in rows:
        old = best.get(row["level"])
        if old is None or (row["tolerance"], -row["frames"]) > (old["tolerance"], -old["frames"]):
            best[row["level"]] = row
    return [best[level] for level in sorted(best)]


def effort(r):
    """The deaths and effort columns: the search's, or that a person planned the clear."""
    if r["by_hand"]:
        polish = f", polished: {r['search_frames']:,}" if r["search_frames"] else ""
        return f"– | planned by hand{polish}"
    return f"{r['search_deaths']} | {r['search_frames']:,}"


def table(levels):
    lines = [
        "| Level | Clock start | Clear (s) | Taps/s | Tolerance | Tightest tap (window, frames) | Deaths on the way | Solver effort (frames) |",
        "|---:|---:|---:|---:|---:|---:|---:|---:|",
    ]
    for r in levels:
        flag = "" if r["tolerance"] >= GOAL else " *"
        lines.append(
            f"| {r['level']} | {r['seed'] * 1000} ms | {r['frames'] / 60:.1f} | {r['taps'] / (r['frames'] / 60):.2f} "
            f"| {r['tolerance']}%{flag} | tap {r['tightest_tap']} ({r['tightest_window']}) | {effort(r)} |"
        )
    return "\n".join(lines)


def chart(levels, path):
    numbers = [r["level"] for r in levels]
    fig, (top, bottom) = plt.subplots(2, 1, figsize=(10, 6), sharex=True)
    top.bar(numbers, [r["tolerance"] for r in levels],
            color=["#4a8" if r["tolerance"] >= GOAL else "#d64" for r in levels])
    top.axhline(GOAL, color="#444", linestyle="--", linewidth=1)
    top.set_ylabel("tolerance at ±3 frames (%)")
    top.set_ylim(0, 100)
    bottom.plot(numbers, [r["frames"] / 60 for r in levels], marker="o", color="#36a")
    bottom.set_ylabel("clear length (s)")
    bottom.set_xlabel("level")
    bottom.set_xticks(numbers)
    bottom.tick_params(axis="x", labelsize=7)
    fig.suptitle("Hopshot: how forgiving each level's best clear is, and how long it takes")
    fig.tight_layout()
    fig.savefig(path, dpi=100, metadata={"Software": None})


def main():
    out_dir = Path(sys.argv[1])
    rows = read_rows(sys.stdin)
    unclear = [f"level {r['level']} seed {r['seed']}" for r in rows if not r["clears"]]
    levels = best_per_level(rows)
    tolerances = [r["tolerance"] for r in levels]
    lowest = min(levels, key=lambda r: r["tolerance"])
    below = [str(r["level"]) for r in levels if r["tolerance"] < GOAL]
    chart(levels, out_dir / "difficulty.png")
    text = f"""# Difficulty

Written by `tools/difficulty` from the committed clears in `tests/replays` (do not edit by hand).

For each level the table shows its most tolerant committed clear (of the three clock starts). A clear's
**tolerance** is the share of 100 plays, each with every tap moved by a random -3 to +3 frames (±50 ms;
the same offsets every time), that still reach the exit's next scene with no life lost. The **tightest
tap** is the one with the narrowest window: how many frames it can be anywhere in, all other taps where
they are (at most 25: 12 either way). **Deaths on the way** are the search's rollouts that lost the
character before it found the clear, and **solver effort** the frames simulated for this level and clock
start in all: every search, and the centring, nudging and measuring of every clear found. A clear
**planned by hand** was written by a person from the solver's traces of the level (`--trace`) and
measured by the solver like every other.

Lowest tolerance: {lowest['tolerance']}% (level {lowest['level']}); median {statistics.median(tolerances):g}%;
levels below {GOAL}%: {', '.join(below) if below else 'none'} (marked *).
{"Replays that no longer clear: " + ", ".join(unclear) + "." if unclear else ""}

![Tolerance and clear length by level](difficulty.png)

{table(levels)}
"""
    (out_dir / "difficulty.md").write_text(text.replace("\n\n\n", "\n\n"))


main()
