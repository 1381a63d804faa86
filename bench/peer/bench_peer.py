#!/usr/bin/python3
"""huevane-cli beside its peers, on the same files in RAM (/dev/shm):

- demo-batch of the worked example (samples/scripts/example.script) on 200
  generated sheets, against pillow_demo.py doing the same work, as BMP and as
  PNG: first the outputs are checked pixel for pixel, then the two programs
  run in turn three times and the medians are compared; then demo-batch on
  two processors (0 and 1, or those PEER_CPUS names), with one job and with
  its default, in turn fifteen times; this script itself is pinned to them,
  so that no taskset is started (and timed) with each run;
- one preview, against preview_floor.c (read the sheet, rewrite the nibbles,
  write the file): the outputs are checked byte for byte, then hyperfine
  times both, three rounds in turn.

    bench_peer.py HUEVANE_CLI SAMPLES_DIR
"""

import json
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
SHEETS = 200
ROUNDS = 3
GOALS = {"bmp": 10.0, "png": 5.0}  # times faster than the peer
PREVIEW_GOAL = 4.0  # at most this many times the floor
TWO_CORE_GOAL = 1.8  # speed-up of the default over one job on two cores
# The two processors, "0,1" unless PEER_CPUS names others (when another
# program keeps those busy).
TWO_CPUS = os.environ.get("PEER_CPUS", "0,1")
# Two processors are easily disturbed by what else runs: more rounds.
TWO_CPU_ROUNDS = 15


def processors(text):
    """The processors of a list such as "0,1" or "4-5"."""
    chosen = set()
    for part in text.split(","):
        first, _, last = part.partition("-")
        chosen.update(range(int(first), int(last or first) + 1))
    return chosen


def make_sheets(sample, folder):
    """Sheets drawn from the sample: its pixels, with colour tables of their
    own and 1 to 8 palette pairs in use."""
    with open(sample, "rb") as f:
        base = bytearray(f.read())
    rng = random.Random(1)
    os.makedirs(folder)
    paths = []
    for i in range(SHEETS):
        sheet = bytearray(base)
        used = 1 + i % 8
        for p in range(16):
            for k in range(16):
                at = 54 + 4 * (16 * p + k)
                if p % 8 >= used or k == 0:
                    colour = (0, 0, 0)
                else:
                    colour = tuple(8 * rng.randrange(32) for _ in range(3))
                sheet[at:at + 3] = bytes(colour)
        path = os.path.join(folder, "sheet%03d.bmp" % i)
        with open(path, "wb") as f:
            f.write(sheet)
        paths.append(path)
    return paths


def pixels(path):
    with Image.open(path) as picture:
        return picture.size, picture.convert("RGB").tobytes()


def timed(command, **kwargs):
    start = time.perf_counter()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   **kwargs)
    return time.perf_counter() - start


def fresh(folder):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)


def verdict(ok):
    return "ok" if ok else "over"


def batches(cli, script, sheets, work):
    failures = 0
    for fmt in ("bmp", "png"):
        option = ["--png"] if fmt == "png" else []
        ours = os.path.join(work, "huevane-" + fmt)
        theirs = os.path.join(work, "pillow-" + fmt)
        run_ours = [cli, "demo-batch", script, ours] + sheets + option
        run_theirs = [sys.executable, os.path.join(HERE, "pillow_demo.py")] + option + \
            [script, theirs] + sheets
        fresh(ours)
        fresh(theirs)
        timed(run_ours, cwd=work)
        timed(run_theirs, cwd=work)
        names = sorted(os.listdir(ours))
        different = [n for n in names
                     if pixels(os.path.join(ours, n)) != pixels(os.path.join(theirs, n))]
        if len(names) != SHEETS or sorted(os.listdir(theirs)) != names or different:
            print("demo-batch %s: the outputs differ from Pillow's: %s" % (fmt, different[:5]))
            failures += 1
            continue
        times = {"huevane-cli": [], "Pillow": []}
        for _ in range(ROUNDS):
            times["Pillow"].append(timed(run_theirs, cwd=work))
            times["huevane-cli"].append(timed(run_ours, cwd=work))
        ours_s = statistics.median(times["huevane-cli"])
        theirs_s = statistics.median(times["Pillow"])
        ratio = theirs_s / ours_s
        print("demo-batch, %d sheets, %s: huevane-cli %.3f s, Pillow %.3f s (medians of %d): "
              "%.1f x faster, goal %.0f x: %s" % (SHEETS, fmt.upper(), ours_s, theirs_s, ROUNDS,
                                                 ratio, GOALS[fmt], verdict(ratio >= GOALS[fmt])))
        # Two processors: one job against the default, which is then 2.
        everywhere = os.sched_getaffinity(0)
        os.sched_setaffinity(0, processors(TWO_CPUS))
        one, two = [], []
        try:
            for _ in range(TWO_CPU_ROUNDS):
                one.append(timed(run_ours + ["--jobs", "1"], cwd=work))
                two.append(timed(run_ours, cwd=work))
        finally:
            os.sched_setaffinity(0, everywhere)
        speedup = statistics.median(one) / statistics.median(two)
        print("  on processors %s: 1 job %.3f s, the default %.3f s: %.2f x, goal %.1f x: %s"
              " (the best runs: %.3f s and %.3f s, %.2f x)"
              % (TWO_CPUS, statistics.median(one), statistics.median(two), speedup,
                 TWO_CORE_GOAL, verdict(speedup >= TWO_CORE_GOAL), min(one), min(two),
                 min(one) / min(two)))
    return failures


def preview(cli, sheet, work):
    floor = os.path.join(work, "preview_floor")
    subprocess.run(["cc", "-O2", "-o", floor, os.path.join(HERE, "preview_floor.c")], check=True)
    ours_out = os.path.join(work, "preview-huevane.bmp")
    floor_out = os.path.join(work, "preview-floor.bmp")
    ours = [cli, "preview", sheet, "3", ours_out]
    theirs = [floor, sheet, "3", floor_out]
    subprocess.run(ours, check=True)
    subprocess.run(theirs, check=True)
    with open(ours_out, "rb") as a, open(floor_out, "rb") as b:
        if a.read() != b.read():
            print("preview: the output differs from the floor program's")
            return 1
    times = {"ours": [], "floor": []}
    report = os.path.join(work, "hyperfine.json")
    for _ in range(ROUNDS):
        for name, command in (("floor", theirs), ("ours", ours)):
            subprocess.run(["hyperfine", "-N", "--warmup", "20", "--runs", "300", "--style",
                            "none", "--export-json", report, " ".join(command)],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            with open(report) as f:
                times[name] += json.load(f)["results"][0]["times"]
    ours_ms = 1000 * statistics.median(times["ours"])
    floor_ms = 1000 * statistics.median(times["floor"])
    ratio = ours_ms / floor_ms
    print("preview, one process: huevane-cli %.2f ms, C floor %.2f ms (medians of %d runs): "
          "%.2f x the floor, goal at most %.0f x: %s"
          % (ours_ms, floor_ms, len(times["ours"]), ratio, PREVIEW_GOAL,
             verdict(ratio <= PREVIEW_GOAL)))
    return 0


def main(argv):
    cli, samples = os.path.abspath(argv[0]), os.path.abspath(argv[1])
    work = tempfile.mkdtemp(prefix="huevane-peer-", dir="/dev/shm")
    try:
        sheets = make_sheets(os.path.join(samples, "sample.bmp"), os.path.join(work, "sheets"))
        script = os.path.join(samples, "scripts", "example.script")
        print("in %s, %d processors" % (work, len(os.sched_getaffinity(0))))
        failures = batches(cli, script, sheets, work)
        failures += preview(cli, sheets[0], work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
