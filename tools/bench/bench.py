#!/usr/bin/env python3
"""Plays matches through the driver and prints what they cost, map by map. Started by scripts/bench."""

import argparse
import json
import os
import re
import statistics
import struct
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BIN = ROOT / "build" / "release" / "bin"
MODES = ("timer", "royale", "bots18")

# The newer AI, and as many of its bots as the table allows.
NEWER_AI = {
    "RebornAIConfig": {
        "Version": 2,
        "HuntModeDelay": 5,
        "PeaceModeDelay": 14,
        "PlayerTargetInterestMultiplier": 1.5,
        "NearestItemInterestPercent": 1,
        "MinNearestItemTargetAmount": 6,
        "MaxNearestItemTargetAmount": 14,
    },
    "AdaptiveDifficultyConfig": {"AdaptiveBotCount": True, "BotsCount": [18]},
}


def all_maps():
    names = []
    for file in sorted((ROOT / "assets" / "maps").glob("*.map")):
        found = re.search(r"^map ([A-Za-z]+)", file.read_text(), re.M)
        if found and found[1] != "Onboarding":
            names.append(found[1])
    return names


class Driver:
    """One driver process, asked one command at a time."""

    def __init__(self, options, size="540x960", render=True):
        command = [str(BIN / "gulptown-drive"), "--size", size, *options]
        if render:
            command.append("--render")
        self.started = time.monotonic()
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def ask(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline()
        if not answer:
            raise RuntimeError(f"the driver ended at: {line}")
        return json.loads(answer)

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def config_file(folder, mode, seconds):
    config = {"MapsConfig": {name: True for name in
                             ("City", "Pirates", "Scifi", "Office", "Farm", "Winter", "Mars", "Western", "Mall")}}
    if seconds:
        config["GameDurationConfig"] = {"GameDurationInSeconds": seconds}
    if mode == "bots18":
        config.update(NEWER_AI)
    path = Path(folder) / f"{mode}-{seconds}.json"
    path.write_text(json.dumps(config))
    return path


def play(folder, game_map, mode, seconds, render=True):
    """One match, from the home to its end."""
    driver = Driver(["--config", str(config_file(folder, mode, seconds))], render=render)
    try:
        driver.ask("until Home 60")
        driver.ask("stats")
        started = driver.ask(f"match {'BattleRoyale' if mode == 'royale' else 'Timer'} {game_map}")
        if not started["ok"]:
            return {"map": game_map, "mode": mode, "error": started["error"]}
        loading = driver.ask("stats")
        holes = len(driver.ask("state").get("holes", []))
        driver.ask("autoplay on")
        driver.ask(f"wait {seconds}" if seconds and mode == "royale" else "finish")
        played = driver.ask("stats")
        return {"map": game_map, "mode": mode, "holes": holes, "loading": loading, "play": played}
    except (RuntimeError, json.JSONDecodeError) as error:
        return {"map": game_map, "mode": mode, "error": str(error)}
    finally:
        driver.close()


def start_time():
    """Seconds from starting the process to the home, drawn."""
    driver = Driver([])
    driver.ask("until Home 60")
    seconds = time.monotonic() - driver.started
    driver.close()
    return seconds


def growth(folder, matches):
    """Memory after the 5th and after the last of many short matches, each drawn once as it plays."""
    config = Path(folder) / "growth.json"
    config.write_text(json.dumps({"GameDurationConfig": {"GameDurationInSeconds": 8}}))
    driver = Driver(["--config", str(config)], render=False)
    shot = Path(folder) / "growth.png"
    memory = {}
    try:
        for match in range(1, matches + 1):
            # Asking for the events empties the driver's own record of them, which would grow too.
            for line in ("home", "match Timer City", "autoplay on", "wait 4", f"shot {shot}", "finish", "home",
                         "events"):
                answer = driver.ask(line)
                if not answer["ok"]:
                    raise RuntimeError(f"match {match}, {line}: {answer['error']}")
            memory[match] = driver.ask("stats")["rss_mb"]
    finally:
        driver.close()
    return memory[min(5, matches)], memory[matches]


def stats_after(options, lines):
    """Plays those lines and answers the frames' figures since the first "stats" among them."""
    driver = Driver(options)
    try:
        for line in lines:
            answer = driver.ask(line)
            if not answer["ok"]:
                raise RuntimeError(f"{line}: {answer['error']}")
        return driver.ask("stats")
    finally:
        driver.close()


def belly():
    """Logic and drawing a frame at home while a full belly's copies fall into it, and the most of them."""
    # A full belly, nine games in, its overlay already seen: every template falls.
    return stats_after([], ("games 9", "set c} 3040", "set Kavrin.Optimization.HoleBellyImprovements.HoleBellyFTUEShown 1",
                            "until Home 60", "wait 2.5", "tap belly", "wait 1.2", "stats", "wait 5"))


def belly_interior(folder, seconds=5):
    """Logic and drawing a frame inside a full second belly, its pile of twelve matches laid out."""
    everything = json.loads((ROOT / "assets" / "config" / "everything.json").read_text())
    config = Path(folder) / "belly.json"
    config.write_text(json.dumps(everything))
    maps = ("City", "Farm", "Mars", "Pirates", "Jurassic", "Mall", "Scifi", "Office", "City", "Farm", "Mars", "Pirates")
    log = json.dumps({"scoreModels": [{"p": 550, "m": m} for m in maps]}, separators=(",", ":"))
    return stats_after(["--config", str(config)],
                       ("games 12", "set Kavrin_HoleBellyV2_TutorialCompleted 1", f"set HoleBellyV2Score {json.dumps(log)}",
                        "home", "tap belly", "wait 3", "stats", f"wait {seconds}"))


def endless_requirement(level):
    """The endless level's requirement as the game reckons it from its balance: each level's the one before times
    the multiplier, in single precision, truncated and capped."""
    balance = json.loads((ROOT / "assets" / "endless" / "balance.json").read_text())
    single = lambda value: struct.unpack("f", struct.pack("f", value))[0]
    required = balance["StartRequiredPoints"]
    for _ in range(level - 1):
        required = min(int(single(single(required) * single(balance["RequiredPointsMultiplier"]))), 2**31 - 1)
    return required


def endless(level, seconds=10):
    """Logic and drawing a frame in the endless scene at that level, autoplayed, with the spawn burst asked for
    and its answer: whether the scene offered the burst's button."""
    driver = Driver([])
    try:
        for line in ("games 3", "set INC_ENDLESS_FTUE_BTN 1", f"set INC_LEVEL {level}",
                     f"set INC_REQUIRED_POINTS {endless_requirement(level)}", "set INC_FILL_COOLDOWN 1",
                     "until Home 60", "wait 1", "tap endless", "wait 3"):
            answer = driver.ask(line)
            if not answer["ok"]:
                raise RuntimeError(f"{line}: {answer['error']}")
        burst = driver.ask("tap spawn")["ok"]
        driver.ask("autoplay on")
        driver.ask("stats")
        driver.ask(f"wait {seconds}")
        return {**driver.ask("stats"), "burst": burst}
    finally:
        driver.close()


def scaling(seconds):
    """Logic a frame on a field of things, and on four times the things over four times the area."""
    costs = []
    for things in (3000, 12000):
        output = subprocess.run([str(BIN / "gulptown-opening-demo"), "--measure", "--holes", "20", "--things",
                                 str(things), "--after", str(seconds)], capture_output=True, text=True, check=True)
        costs.append(float(re.search(r"mean ([0-9.]+)", output.stdout)[1]))
    return costs


def rebuild_time():
    """Seconds to rebuild the game after touching one screen."""
    screen = ROOT / "src" / "home" / "settings" / "HomeSettings.cpp"
    subprocess.run(["cmake", "--build", "--preset", "release", "--target", "gulptown"], cwd=ROOT, check=True,
                   capture_output=True)
    screen.touch()
    started = time.monotonic()
    # The cache would hand back the same object at once, which is not what an edit gets.
    subprocess.run(["cmake", "--build", "--preset", "release", "--target", "gulptown"], cwd=ROOT, check=True,
                   capture_output=True, env={**os.environ, "CCACHE_DISABLE": "1"})
    return time.monotonic() - started, screen.relative_to(ROOT)


def cell(runs, mode, figure):
    run = runs.get(mode)
    if run is None:
        return "-"
    if "error" in run:
        return "failed"
    return figure(run)


def mean_p99(key):
    return lambda run: f"{run['play'][key]['mean']:.2f} / {run['play'][key]['p99']:.2f}"


def table(results, maps, extra):
    by_map = {name: {} for name in maps}
    for run in results:
        by_map[run["map"]][run["mode"]] = run

    def most(name, figure):
        values = [figure(run) for run in by_map[name].values() if "play" in run]
        return max(values) if values else None

    rows = [
        ("logic a frame, timed match: mean / p99 ms", "1 / 4", lambda n: cell(by_map[n], "timer", mean_p99("update_ms"))),
        ("the same, battle royale", "2 / 6", lambda n: cell(by_map[n], "royale", mean_p99("update_ms"))),
        ("the same, newer AI's bots (holes in all)", "2 / 6", lambda n: cell(
            by_map[n], "bots18", lambda r: f"{mean_p99('update_ms')(r)} ({r['holes']})")),
        ("drawing a frame, timed match: mean / p99 ms", "16.7 / 33", lambda n: cell(by_map[n], "timer", mean_p99("draw_ms"))),
        ("most draw calls in one frame", "250", lambda n: str(most(n, lambda r: r["play"]["draw_calls"]) or "-")),
        ("most triangles in one frame", "150000", lambda n: str(most(n, lambda r: r["play"]["triangles"]) or "-")),
        ("worst frame, countdown to end: ms", "50", lambda n: f"{most(n, lambda r: r['play']['frame_ms']['max']) or 0:.0f}"),
        ("longest loading frame (scene build): ms", "300", lambda n: f"{most(n, lambda r: r['loading']['update_ms']['max']) or 0:.0f}"),
        ("memory while drawing: MB", "300", lambda n: f"{most(n, lambda r: r['play']['rss_mb']) or 0:.0f}"),
    ]
    lines = ["| figure | target | " + " | ".join(maps) + " |", "|---|---|" + "---|" * len(maps)]
    for name, target, figure in rows:
        lines.append(f"| {name} | {target} | " + " | ".join(figure(n) for n in maps) + " |")
    print("\n".join(lines))
    if extra:
        print()
        print("| figure | target | measured |\n|---|---|---|")
        for name, target, value in extra:
            print(f"| {name} | {target} | {value} |")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--maps", default=",".join(all_maps()), help="comma-separated; every map by default")
    parser.add_argument("--modes", default=",".join(MODES), help="of " + ", ".join(MODES))
    parser.add_argument("--seconds", type=int, default=20,
                        help="game time of each match; 0 plays whole matches (2 minutes, or a whole battle)")
    parser.add_argument("--jobs", type=int, default=3, help="matches at once; more is quicker and less exact")
    parser.add_argument("--growth", type=int, default=30, help="matches for the memory growth; 0 skips it")
    parser.add_argument("--starts", type=int, default=3, help="starts to time; 0 skips them")
    parser.add_argument("--rebuild", action="store_true", help="also time a rebuild after touching one screen")
    parser.add_argument("--no-draw", dest="draw", action="store_false",
                        help="plays without drawing, so that only the logic is timed (the drawing rows read 0)")
    parser.add_argument("--json", type=Path, default=ROOT / "build" / "bench" / "results.json",
                        help="where every figure is kept")
    options = parser.parse_args()
    maps = [m for m in options.maps.split(",") if m]
    modes = [m for m in options.modes.split(",") if m]
    if unknown := set(modes) - set(MODES):
        parser.error(f"unknown modes: {', '.join(sorted(unknown))}")

    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(max(options.jobs, 1)) as pool:
        matches = [pool.submit(play, folder, m, mode, options.seconds, options.draw) for m in maps for mode in modes]
        results = []
        for future in matches:
            results.append(future.result())
            run = results[-1]
            print(f"played {run['mode']} on {run['map']}" + (f": {run['error']}" if "error" in run else ""),
                  file=sys.stderr)
        extra = []
        # These run alone, so that nothing else shares their cores.
        if options.starts:
            starts = [start_time() for _ in range(options.starts)]
            extra.append(("process start to the home drawn: s", "1", f"{statistics.median(starts):.2f}"))
        falling = belly()
        extra.append(("home with the belly's copies falling: logic a frame, mean / p99 ms", "1",
                      f"{falling['update_ms']['mean']:.2f} / {falling['update_ms']['p99']:.2f}"))
        extra.append(("the same, drawing a frame: mean / p99 ms", "16.7",
                      f"{falling['draw_ms']['mean']:.2f} / {falling['draw_ms']['p99']:.2f} "
                      f"({falling['triangles']} triangles)"))
        interior = belly_interior(folder)
        extra.append(("logic / drawing a frame inside the full second belly: mean ms", "1 / 16.7",
                      f"{interior['update_ms']['mean']:.2f} / {interior['draw_ms']['mean']:.2f} "
                      f"({interior['triangles']} triangles, {interior['draw_calls']} draws)"))
        for level in (1, 15):
            scene = endless(level)
            burst = "spawn burst running" if scene["burst"] else "no spawn burst on offer"
            extra.append((f"endless scene at level {level}, {burst}: logic a frame, mean / p99 ms", "1 / 4",
                          f"{scene['update_ms']['mean']:.2f} / {scene['update_ms']['p99']:.2f}"))
            extra.append(("the same, drawing a frame: mean / p99 ms", "16.7 / 33",
                          f"{scene['draw_ms']['mean']:.2f} / {scene['draw_ms']['p99']:.2f} "
                          f"({scene['triangles']} triangles, {scene['draw_calls']} draws)"))
        cost = scaling(max(options.seconds, 30))
        extra.append(("logic a frame, 3000 things and 20 holes on a field: mean ms", "", f"{cost[0]:.2f}"))
        extra.append(("the same, 12000 things on four times the area", "1.5x", f"{cost[1]:.2f} ({cost[1] / cost[0]:.2f}x)"))
        if options.growth:
            fifth, last = growth(folder, options.growth)
            extra.append((f"memory after match 5 and match {options.growth}: MB", "under 5%",
                          f"{fifth:.0f} -> {last:.0f} ({100 * (last - fifth) / fifth:+.1f}%)"))
        if options.rebuild:
            seconds, screen = rebuild_time()
            extra.append((f"rebuild after touching {screen}: s", "15", f"{seconds:.1f}"))

    options.json.parent.mkdir(parents=True, exist_ok=True)
    options.json.write_text(json.dumps({"seconds": options.seconds, "runs": results, "extra": extra}, indent=1))
    print(f"{'Whole matches' if options.seconds == 0 else f'Matches of {options.seconds} s'}, "
          f"release build, 540x960, highest quality, {options.jobs} at once, on {os.cpu_count()} cores.\n")
    table(results, maps, extra)


if __name__ == "__main__":
    main()
