"""Turns hopshot-solve --analyse output (tab-separated, on stdin) into docs/difficulty.md and its chart."""

import csv
import statistics
import sys
from pathlib import Path

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

GOAL = 90  # percent of held-out jittered plays a level's best clear should survive
INTERVAL = ("low", "high")  # the 95% interval's ends, in percent with one decimal


def read_rows(stream):
    rows = list(csv.DictReader(stream, delimiter="\t"))
    if not rows:
        sys.exit("difficulty: no replays in the analysis")
    for row in rows:
        for key in row:
            row[key] = float(row[key]) if key in INTERVAL else int(row[key])
    return rows


def share(r):
    """The held-out plays' share that cleared (exact, not the rounded percent)."""
    return r["held_out_cleared"] / r["held_out_plays"] if r["held_out_plays"] else 0.0


def meets_goal(r):
    return r["held_out_cleared"] * 100 >= GOAL * r["held_out_plays"] > 0


def best_per_level(rows):
    """Each level's clear that most of the search's own jittered plays clear (the shorter one of equals):
    picked as the search picks, so that the held-out figure it is reported with chose nothing."""
    best = {}
    for row in rows:
        old = best.get(row["level"])
        if old is None or (row["search_tolerance"], -row["frames"]) > (old["search_tolerance"], -old["frames"]):
            best[row["level"]] = row
    return [best[level] for level in sorted(best)]


def figure(r):
    """'93.0% (90.4–94.9)': the held-out share and its 95% interval."""
    return f"{100 * share(r):.1f}% ({r['low']:.1f}–{r['high']:.1f})"


def effort(r):
    """The deaths and effort columns: the search's, or that a person planned the clear."""
    if r["by_hand"]:
        polish = f", polished: {r['search_frames']:,}" if r["search_frames"] else ""
        return f"– | planned by hand{polish}"
    return f"{r['search_deaths']} | {r['search_frames']:,}"


def table(levels):
    lines = [
        "| Level | Clock start | Clear (s) | Taps/s | Tolerance (95% interval) | Tightest tap (window, frames) | Deaths on the way | Solver effort (frames) |",
        "|---:|---:|---:|---:|---:|---:|---:|---:|",
    ]
    for r in levels:
        flag = "" if meets_goal(r) else " *"
        lines.append(
            f"| {r['level']} | {r['seed'] * 1000} ms | {r['frames'] / 60:.1f} | {r['taps'] / (r['frames'] / 60):.2f} "
            f"| {figure(r)}{flag} | tap {r['tightest_tap']} ({r['tightest_window']}) | {effort(r)} |"
        )
    return "\n".join(lines)


def every_clear(rows):
    """Every committed clear's held-out figure, a column for each clock start."""
    seeds = sorted({r["seed"] for r in rows})
    cells = {(r["level"], r["seed"]): r for r in rows}
    lines = [
        "| Level | " + " | ".join(f"{seed * 1000} ms" for seed in seeds) + " |",
        "|---:|" + "---:|" * len(seeds),
    ]
    for level in sorted({r["level"] for r in rows}):
        row = [cells.get((level, seed)) for seed in seeds]
        lines.append(f"| {level} | " + " | ".join(figure(r) if r else "–" for r in row) + " |")
    return "\n".join(lines)


def chart(levels, path):
    numbers = [r["level"] for r in levels]
    fig, (top, bottom) = plt.subplots(2, 1, figsize=(10, 6), sharex=True)
    shares = [100 * share(r) for r in levels]
    top.bar(numbers, shares, color=["#4a8" if meets_goal(r) else "#d64" for r in levels])
    top.errorbar(numbers, shares, yerr=[[s - r["low"] for s, r in zip(shares, levels)],
                                        [r["high"] - s for s, r in zip(shares, levels)]],
                 fmt="none", ecolor="#222", elinewidth=1, capsize=2)
    top.axhline(GOAL, color="#444", linestyle="--", linewidth=1)
    top.set_ylabel("held-out tolerance\nat ±3 frames (%)")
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
    shares = [100 * share(r) for r in levels]
    lowest = min(levels, key=share)
    below = [str(r["level"]) for r in levels if not meets_goal(r)]
    plays = sorted({r["held_out_plays"] for r in rows if r["clears"]})
    chart(levels, out_dir / "difficulty.png")
    text = f"""# Difficulty

Written by `tools/difficulty` from the committed clears in `tests/replays` (do not edit by hand).

For each level the table shows its most tolerant committed clear of the three clock starts, picked by the
share of the search's own 100 jittered plays that clear (the shorter of equals), as the search picks. A clear's
**tolerance** is the share of {" or ".join(map(str, plays))} held-out plays, each with every tap moved by a
random -3 to +3 frames (±50 ms; the same offsets every time), that still reach the exit's next scene with
no life lost, with its 95% interval (Wilson's). The held-out plays are drawn from seeds of their own that
the search never plays: the search, the centring and the nudging choose and move taps on jittered plays
of the search's own, and no clear was kept, polished or planned by the held-out ones, so the figure is
not fitted to them. The **tightest tap** is the one with the narrowest window: how many frames it can be
anywhere in, all other taps where they are (at most 25: 12 either way). **Deaths on the way** are the
search's rollouts that lost the character before it found the clear, and **solver effort** the frames
simulated for this level and clock start to find it: every search, and the centring, nudging and
choosing of every clear found. A clear **planned by hand** was written by a person from the solver's
traces of the level (`--trace`, the search's jittered plays) and measured like every other.

Lowest tolerance: {100 * share(lowest):.1f}% (level {lowest['level']}); median {statistics.median(shares):.1f}%;
levels below {GOAL}% of their held-out plays: {', '.join(below) if below else 'none'} (marked *).
{"Replays that no longer clear: " + ", ".join(unclear) + "." if unclear else ""}

![Held-out tolerance with its 95% interval, and clear length, by level](difficulty.png)

{table(levels)}

Every committed clear, from each clock start (held-out tolerance, 95% interval):

{every_clear(rows)}
"""
    (out_dir / "difficulty.md").write_text(text.replace("\n\n\n", "\n\n"))


main()
