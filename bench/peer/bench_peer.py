#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""huevane-cli beside its peers and its floors, on the same files in RAM
(/dev/shm). Every figure is a ratio of two programs run side by side, in
turn, with the median of each taken:

- demo-batch of the worked example (samples/scripts/example.script) on 2,000
  sheets generated from the sample sheet, as BMP and as PNG: the outputs are
  first checked pixel for pixel against pillow_demo.py's (the same work
  written with Pillow), then
  - on every processor, against Pillow (three rounds);
  - on one processor, --jobs 1 against batch_floor.c with one thread (the
    same system calls for the same files, nothing composed), and on two
    processors the default against the floor's two threads (fifteen
    alternations each; this script pins itself to the processors, so that
    no taskset is started and timed with every run);
  - PNG --jobs 1 against BMP --jobs 1, the two run in turn on the same
    processor (fifteen alternations), and the PNG files' size against
    Pillow's for the same pixels as an indexed image saved with
    optimize=True;
  - on every processor, --jobs 1, 2, 4, 8 and all of them, and the default:
    a batch must never be slower with more jobs;
- 30,000 sheets (hard links to the 2,000, under names long enough that
  together they exceed what a command line may hold) given on standard input
  with --files-from -, as PNG: the time a sheet against that of the 2,000,
  and the peak memory;
- one preview, against preview_floor.c (read the sheet, rewrite the nibbles,
  write the file), and one info, against info_floor.c (read and check the
  sheet, count its pixels, print the same facts): the outputs are checked
  byte for byte, then hyperfine times both, three rounds in turn;
- the window's launch to its first paint with a sheet named
  (huevane_first_paint, built beside the window) against label_first_paint.cpp,
  a Qt Widgets program showing one label, both ended at their first paint
  (first_paint_probe.h), 30 turns of 10 runs of each (hyperfine).

    bench_peer.py HUEVANE_CLI SAMPLES_DIR
"""

import io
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
SHEETS = 2000
LARGE_BATCH = 30000
ROUNDS = 3
PILLOW_GOALS = {"bmp": 25.0, "png": 60.0}  # times faster than Pillow, every processor
FLOOR_GOAL = 1.3  # BMP: at most this many times the floor, one and two processors
PNG_TIME_GOAL = 1.6  # PNG one job: at most this many times BMP one job
PNG_SIZE_GOAL = 1.1  # at most this many times Pillow's indexed optimize=True
LARGE_TIME_GOAL = 1.1  # a sheet of 30,000: at most this many times one of 2,000
LARGE_MEMORY_GOAL = 256  # MB of peak memory for the 30,000
SMALL_COMMAND_GOAL = 2.0  # preview, info: at most this many times the floor
FIRST_PAINT_GOAL = 1.25  # at most this many times the label program
# The two processors, "0,1" unless PEER_CPUS names others (when another
# program keeps those busy); one processor: the first of them.
TWO_CPUS = os.environ.get("PEER_CPUS", "0,1")
# Few processors are easily disturbed by what else runs: more rounds.
PINNED_ROUNDS = 15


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
        path = os.path.join(folder, "sheet%04d.bmp" % i)
        with open(path, "wb") as f:
            f.write(sheet)
        paths.append(path)
    return paths


def pixels(path):
    with Image.open(path) as picture:
        return picture.size, picture.convert("RGB").tobytes()


def run(command, stdin=None, **kwargs):
    """Wall time and peak memory (MB) of one run."""
    start = time.perf_counter()
    child = subprocess.Popen(command, stdin=subprocess.PIPE if stdin is not None else None,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kwargs)
    if stdin is not None:
        child.stdin.write(stdin)
        child.stdin.close()
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        raise subprocess.CalledProcessError(child.returncode, command)
    return seconds, usage.ru_maxrss / 1024


def timed(command, **kwargs):
    return run(command, **kwargs)[0]


def fresh(folder):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)


def verdict(ok):
    return "ok" if ok else "over"


def alternate(commands, rounds):
    """The median time of each command, run in turn rounds times."""
    times = [[] for _ in commands]
    for _ in range(rounds):
        for i, command in enumerate(commands):
            times[i].append(timed(command))
    return [statistics.median(t) for t in times]


class Pinned:
    """This process (and so what it starts) on the given processors."""

    def __init__(self, cpus):
        self.cpus = cpus

    def __enter__(self):
        self.everywhere = os.sched_getaffinity(0)
        os.sched_setaffinity(0, self.cpus)

    def __exit__(self, *exc):
        os.sched_setaffinity(0, self.everywhere)


def floor_list(ours, sheets, path):
    """The floor's list: each sheet, its picture's name and size."""
    with open(path, "w") as f:
        for sheet in sheets:
            name = os.path.splitext(os.path.basename(sheet))[0] + os.path.splitext(
                os.listdir(ours)[0])[1]
            f.write("%s\t%s\t%d\n" % (sheet, name, os.path.getsize(os.path.join(ours, name))))


def pillow_indexed_size(path):
    """The size of Pillow's PNG of the same pixels, indexed, optimize=True."""
    with Image.open(path) as picture:
        rgb = picture.convert("RGB")
    indexed = rgb.convert("P", palette=Image.Palette.ADAPTIVE, colors=256)
    if indexed.convert("RGB").tobytes() != rgb.tobytes():
        raise RuntimeError("%s: more than 256 colours" % path)
    out = io.BytesIO()
    indexed.save(out, "PNG", optimize=True)
    return len(out.getvalue())


class Batches:
    def __init__(self, cli, script, sheets, work):
        self.cli, self.script, self.sheets, self.work = cli, script, sheets, work
        self.floor = os.path.join(work, "batch_floor")
        subprocess.run(["cc", "-O2", "-pthread", "-o", self.floor,
                        os.path.join(HERE, "batch_floor.c")], check=True)
        self.checked_formats = set()
        self.failures = 0

    def ours(self, fmt, extra=()):
        option = ["--png"] if fmt == "png" else []
        return [self.cli, "demo-batch", self.script, os.path.join(self.work, "huevane-" + fmt)] \
            + self.sheets + option + list(extra)

    def checked(self, fmt):
        """Runs both once; whether their pictures are the same."""
        ours = os.path.join(self.work, "huevane-" + fmt)
        theirs = os.path.join(self.work, "pillow-" + fmt)
        option = ["--png"] if fmt == "png" else []
        self.run_theirs = [sys.executable, os.path.join(HERE, "pillow_demo.py")] + option + \
            [self.script, theirs] + self.sheets
        fresh(ours)
        fresh(theirs)
        timed(self.ours(fmt))
        timed(self.run_theirs)
        names = sorted(os.listdir(ours))
        different = [n for n in names
                     if pixels(os.path.join(ours, n)) != pixels(os.path.join(theirs, n))]
        if len(names) != SHEETS or sorted(os.listdir(theirs)) != names or different:
            print("demo-batch %s: the outputs differ from Pillow's: %s" % (fmt, different[:5]))
            self.failures += 1
            return False
        self.checked_formats.add(fmt)
        return True

    def against_pillow(self, fmt):
        theirs_s, ours_s = alternate([self.run_theirs, self.ours(fmt)], ROUNDS)
        ratio = theirs_s / ours_s
        print("demo-batch, %d sheets, %s, %d processors: huevane-cli %.3f s, Pillow %.2f s "
              "(medians of %d): %.1f x faster, goal %.0f x: %s"
              % (SHEETS, fmt.upper(), len(os.sched_getaffinity(0)), ours_s, theirs_s, ROUNDS,
                 ratio, PILLOW_GOALS[fmt], verdict(ratio >= PILLOW_GOALS[fmt])))

    def against_floor(self, fmt):
        ours = os.path.join(self.work, "huevane-" + fmt)
        listed = os.path.join(self.work, "floor-%s.list" % fmt)
        floor_out = os.path.join(self.work, "floor-" + fmt)
        floor_list(ours, self.sheets, listed)
        fresh(floor_out)
        two = processors(TWO_CPUS)
        for cpus, jobs in (({min(two)}, 1), (two, 2)):
            with Pinned(cpus):
                timed([self.floor, str(jobs), floor_out, listed])  # its files there first
                extra = ["--jobs", "1"] if jobs == 1 else []
                ours_s, floor_s = alternate(
                    [self.ours(fmt, extra), [self.floor, str(jobs), floor_out, listed]],
                    PINNED_ROUNDS)
            ratio = ours_s / floor_s
            goal = " goal at most %.1f x: %s" % (FLOOR_GOAL, verdict(ratio <= FLOOR_GOAL)) \
                if fmt == "bmp" else ""
            what = "--jobs 1 on processor %d" % min(two) if jobs == 1 else \
                "the default on processors %s" % TWO_CPUS
            print("  %s: %s %.3f s, floor (%d thread%s) %.3f s: %.2f x the floor;%s"
                  % (fmt.upper(), what, ours_s, jobs, "s" if jobs > 1 else "", floor_s, ratio,
                     goal))

    def png_size(self):
        ours = os.path.join(self.work, "huevane-png")
        names = sorted(os.listdir(ours))
        mine = sum(os.path.getsize(os.path.join(ours, n)) for n in names)
        pillow = sum(pillow_indexed_size(os.path.join(ours, n)) for n in names)
        ratio = mine / pillow
        print("  PNG size: %.0f B a picture, Pillow indexed optimize=True %.0f B: %.2f x, goal "
              "at most %.1f x: %s" % (mine / len(names), pillow / len(names), ratio,
                                      PNG_SIZE_GOAL, verdict(ratio <= PNG_SIZE_GOAL)))

    def png_against_bmp(self):
        """PNG --jobs 1 against BMP --jobs 1, run in turn on one processor, so
        that both see the machine in the same state."""
        if self.checked_formats != {"bmp", "png"}:
            return
        cpu = min(processors(TWO_CPUS))
        one_job = ["--jobs", "1"]
        with Pinned({cpu}):
            bmp_s, png_s = alternate([self.ours("bmp", one_job), self.ours("png", one_job)],
                                     PINNED_ROUNDS)
        ratio = png_s / bmp_s
        print("  PNG --jobs 1 %.3f s against BMP --jobs 1 %.3f s, in turn on processor %d "
              "(medians of %d): %.2f x, goal at most %.1f x: %s"
              % (png_s, bmp_s, cpu, PINNED_ROUNDS, ratio, PNG_TIME_GOAL,
                 verdict(ratio <= PNG_TIME_GOAL)))

    def jobs_sweep(self, fmt):
        counts = sorted({1, 2, 4, 8, len(os.sched_getaffinity(0))})
        commands = [self.ours(fmt, ["--jobs", str(n)]) for n in counts] + [self.ours(fmt)]
        medians = alternate(commands, 5)
        slower = [counts[i + 1] for i in range(len(counts) - 1)
                  if medians[i + 1] > medians[i] * 1.05]
        print("  %s on every processor, --jobs %s and the default: %s s (medians of 5); "
              "never slower with more jobs: %s"
              % (fmt.upper(), ", ".join(map(str, counts)),
                 ", ".join("%.3f" % m for m in medians),
                 "ok" if not slower else "over (slower at %s)" % slower))

    def large(self):
        """30,000 sheets through --files-from -, as PNG, against the 2,000."""
        folder = os.path.join(self.work, "n" * 200)
        os.makedirs(folder)
        names = []
        for i in range(LARGE_BATCH):
            name = os.path.join(folder, "%s-%05d.bmp" % ("sheet" * 8, i))
            os.link(self.sheets[i % SHEETS], name)
            names.append(name)
        listed = ("\n".join(names) + "\n").encode()
        out = os.path.join(self.work, "large")
        fresh(out)
        small = self.ours("png")
        large = [self.cli, "demo-batch", self.script, out, "--png", "--files-from", "-"]
        run(large, stdin=listed)  # the pictures there first
        per_small, per_large, memory = [], [], []
        for _ in range(ROUNDS):
            per_small.append(timed(small) / SHEETS)
            seconds, peak = run(large, stdin=listed)
            per_large.append(seconds / LARGE_BATCH)
            memory.append(peak)
        written = len(os.listdir(out))
        ratio = statistics.median(per_large) / statistics.median(per_small)
        print("demo-batch, %d sheets on standard input (%d bytes of names), PNG: %d written, "
              "%.1f us a sheet against %.1f us of %d: %.2f x, goal at most %.1f x: %s; peak "
              "memory %.0f MB, goal at most %d MB: %s"
              % (LARGE_BATCH, len(listed), written, 1e6 * statistics.median(per_large),
                 1e6 * statistics.median(per_small), SHEETS, ratio, LARGE_TIME_GOAL,
                 verdict(ratio <= LARGE_TIME_GOAL and written == LARGE_BATCH), max(memory),
                 LARGE_MEMORY_GOAL, verdict(max(memory) <= LARGE_MEMORY_GOAL)))
        shutil.rmtree(out, ignore_errors=True)
        shutil.rmtree(folder, ignore_errors=True)


def batches(cli, script, sheets, work):
    b = Batches(cli, script, sheets, work)
    for fmt in ("bmp", "png"):
        if not b.checked(fmt):
            continue
        b.against_pillow(fmt)
        b.against_floor(fmt)
    b.png_size()
    b.png_against_bmp()
    for fmt in ("bmp", "png"):
        b.jobs_sweep(fmt)
    b.large()
    return b.failures


def small_command(name, ours, floor_source, floor_args, written, work):
    """One huevane-cli process against a plain C floor doing the same work:
    their outputs (the files written, else what they print) are checked byte
    for byte, then hyperfine times both, ROUNDS rounds in turn."""
    floor = os.path.join(work, os.path.splitext(floor_source)[0])
    subprocess.run(["cc", "-O2", "-o", floor, os.path.join(HERE, floor_source)], check=True)
    theirs = [floor] + floor_args
    outputs = []
    for command, path in zip((ours, theirs), written or (None, None)):
        printed = subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout
        if path is not None:
            with open(path, "rb") as f:
                printed = f.read()
        outputs.append(printed)
    if outputs[0] != outputs[1]:
        print("%s: the output differs from the floor program's" % name)
        return 1
    (floor_s, ours_s), n = hyperfine_median([theirs, ours], work, ROUNDS, 300, warmup=20)
    ratio = ours_s / floor_s
    print("%s, one process: huevane-cli %.2f ms, C floor %.2f ms (medians of %d runs): "
          "%.2f x the floor, goal at most %.0f x: %s"
          % (name, 1000 * ours_s, 1000 * floor_s, n, ratio, SMALL_COMMAND_GOAL,
             verdict(ratio <= SMALL_COMMAND_GOAL)))
    return 0


def small_commands(cli, sheet, work):
    """preview (read the sheet, rewrite the nibbles, write the file) against
    preview_floor.c, and info (read and check the sheet, count its pixels,
    print the facts) against info_floor.c."""
    ours_out = os.path.join(work, "preview-huevane.bmp")
    floor_out = os.path.join(work, "preview-floor.bmp")
    failures = small_command("preview", [cli, "preview", sheet, "3", ours_out],
                             "preview_floor.c", [sheet, "3", floor_out], (ours_out, floor_out),
                             work)
    failures += small_command("info", [cli, "info", sheet], "info_floor.c", [sheet], None, work)
    return failures


def hyperfine_median(commands, work, rounds, runs, env=None, warmup=10):
    """The median of each command's times over rounds of hyperfine in turn."""
    times = [[] for _ in commands]
    report = os.path.join(work, "hyperfine.json")
    for _ in range(rounds):
        for i, command in enumerate(commands):
            subprocess.run(["hyperfine", "-N", "--warmup", str(warmup), "--runs", str(runs),
                            "--style", "none", "--export-json", report, " ".join(command)],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           env=env)
            with open(report) as f:
                times[i] += json.load(f)["results"][0]["times"]
    return [statistics.median(t) for t in times], len(times[0])


def first_paint(build, sheet, work):
    """The window's launch to its first paint against a Qt Widgets program
    with one label, both under the offscreen platform."""
    ours = os.path.join(build, "bench", "huevane_first_paint")
    label = os.path.join(build, "bench", "label_first_paint")
    if not (os.path.exists(ours) and os.path.exists(label)):
        print("launch to first paint: not measured (no window built)")
        return
    home = os.path.join(work, "home")
    os.makedirs(home, exist_ok=True)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_CONFIG_HOME=home,
               XDG_STATE_HOME=home, XDG_CACHE_HOME=home, XDG_RUNTIME_DIR=home)
    os.chmod(home, 0o700)
    # Short turns (10 runs each, 30 times) so that both programs meet the
    # machine in the same states: its speed drifts over seconds.
    (ours_s, label_s), n = hyperfine_median([[ours, sheet], [label]], work, 30, 10, env,
                                            warmup=3)
    ratio = ours_s / label_s
    print("launch to first paint: the window with a sheet %.1f ms, a label program %.1f ms "
          "(medians of %d runs in turns of 10): %.2f x, goal at most %.2f x: %s"
          % (1000 * ours_s, 1000 * label_s, n, ratio, FIRST_PAINT_GOAL,
             verdict(ratio <= FIRST_PAINT_GOAL)))


def main(argv):
    cli, samples = os.path.abspath(argv[0]), os.path.abspath(argv[1])
    work = tempfile.mkdtemp(prefix="huevane-peer-", dir="/dev/shm")
    try:
        sheets = make_sheets(os.path.join(samples, "sample.bmp"), os.path.join(work, "sheets"))
        script = os.path.join(samples, "scripts", "example.script")
        print("in %s, %d processors" % (work, len(os.sched_getaffinity(0))))
        failures = batches(cli, script, sheets, work)
        failures += small_commands(cli, sheets[0], work)
        first_paint(os.path.dirname(os.path.dirname(cli)), sheets[0], work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
